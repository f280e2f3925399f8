#include "services/config/net_config_provider.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "framework/json/json.h"
#include "services/not_implemented_exception.h"
#include "support/format.h"
#include "support/json.h"

namespace duovex::services {
namespace {

using contracts::NetConfigEvent;
using engine::Console;

const std::string kLogPrefix = "[NetConfig] ";

// The largest reply. The values are kept in the preferences, which are written at each move, and
// what is kept of earlier replies costs the file no more than this either.
constexpr std::size_t kLargestFile = 256 << 10;

void WarnOfNoDatabase(std::string_view access) {
  Console::LogWarning(
      support::Format("[NetConfigProvider] Warning: Can't {0} local database because a DB provider "
                      "hasn't been registered with us, yet!",
                      access));
}

// What a text costs the preferences file, where control bytes take up to six bytes each.
std::size_t WrittenSize(const std::string& text) {
  return support::DumpJson(support::JsonValue(text)).size() - 2;
}

// What a cached value costs the preferences file: its key in its entry, in the store's index and in
// the cache's list of keys, its value, and about 40 bytes of names and marks around them.
std::size_t StoredSize(const std::string& key, const std::string& value) {
  return 3 * WrittenSize(key) + WrittenSize(value) + 40;
}

std::size_t StoredSize(const NetConfigValues& values) {
  std::size_t size = 0;
  for (const auto& [key, value] : values) size += StoredSize(key, value);
  return size;
}

// Drops the oldest values that `latest` does not hold until what is cached costs the file no more
// than kLargestFile, or only the latest reply is left.
void KeepWithinBound(NetConfigValues& values, const NetConfigValues& latest) {
  std::size_t size = StoredSize(values);
  std::vector<std::string> dropped;
  for (const auto& [key, value] : values) {
    if (size <= kLargestFile) break;
    if (latest.Contains(key)) continue;
    size -= StoredSize(key, value);
    dropped.push_back(key);
  }
  for (const std::string& key : dropped) values.Remove(key);
  if (!dropped.empty())
    Console::Log(kLogPrefix + "Dropped " + std::to_string(dropped.size()) +
                 " values that the latest configuration no longer holds, to keep the rest small.");
}

// The values that the cache can hold within kLargestFile: the first ones, as a reply that costs
// the file more than that is served whole but kept only in part.
NetConfigValues CachedPart(const NetConfigValues& values) {
  std::size_t size = StoredSize(values);
  if (size <= kLargestFile) return values;
  NetConfigValues kept;
  size = 0;
  for (const auto& [key, value] : values) {
    size += StoredSize(key, value);
    if (size > kLargestFile) break;
    kept.Set(key, value);
  }
  Console::LogWarning(kLogPrefix + "Only the first " + std::to_string(kept.size()) + " of " +
                      std::to_string(values.size()) +
                      " values are cached, as the rest would make the file too large.");
  return kept;
}

NetConfigValues ParseValues(const std::string& json) {
  auto values = framework::Json::Deserialize<std::optional<NetConfigValues>>(json);
  if (!values) throw framework::JsonException("The file holds no object.");
  return std::move(*values);
}

}  // namespace

NetConfigProvider::NetConfigProvider(bool connect_on_start, std::string upstream_url)
    : AbstractService("KelvraGames.Framework.Services.NetConfig.NetConfigProvider"),
      connect_on_start_(connect_on_start),
      upstream_url_(upstream_url.empty() ? engine::Setting("netConfig.defaultUrl")
                                         : std::move(upstream_url)) {}

void NetConfigProvider::Awake() {
  if (connect_on_start_) RefreshDatabase();
}

void NetConfigProvider::Start() {
  if (!database_) return WarnOfNoDatabase("read from");
  Console::Log("[NetConfigProvider] Reading from local database...");
  NetConfigValues cached = ReadNetConfigCache(*database_);
  if (data_.empty()) {
    data_ = std::move(cached);
    KeepWithinBound(data_, {});
    return;
  }
  // Whatever has been fetched already is newer.
  const NetConfigValues fetched = data_;
  for (auto& [key, value] : cached) data_.TryAdd(key, std::move(value));
  KeepWithinBound(data_, fetched);
}

void NetConfigProvider::Destroy() {
  lifetime_.End();
  if (!database_) return WarnOfNoDatabase("write to");
  WriteNetConfigCache(*database_, CachedPart(data_));
  database_->PersistData();
}

void NetConfigProvider::RefreshDatabase(const std::string& url) {
  engine::Http::Send({.url = url.empty() ? upstream_url_ : url, .largest_body = kLargestFile},
                     lifetime_.Guard([this](const engine::HttpResponse& reply) {
                       broadcaster_.FireListeners(ProcessReply(reply)
                                                      ? NetConfigEvent::NETWORK_FETCH_COMPLETED
                                                      : NetConfigEvent::NETWORK_FETCH_FAILED);
                     }));
}

bool NetConfigProvider::ProcessReply(const engine::HttpResponse& reply) {
  if (reply.error == engine::HttpResponse::kTooLarge) {
    Console::LogError(kLogPrefix + "The file is too large, and is ignored.");
    return false;
  }
  if (reply.network_error || reply.body.empty()) {
    Console::LogError(kLogPrefix +
                      "Request returned no data! Perhaps you don't have a net connection, or the "
                      "server is down?");
    return false;
  }
  if (reply.status / 100 != 2) {
    Console::LogError(kLogPrefix + "Request failed with status " + std::to_string(reply.status));
    return false;
  }
  try {
    const NetConfigValues fetched = ParseValues(reply.body);
    for (const auto& [key, value] : fetched) data_.Set(key, value);
    KeepWithinBound(data_, fetched);
  } catch (const std::exception& error) {
    Console::LogError(kLogPrefix + "Something went wrong processing the Json input!" +
                      error.what());
    return false;
  }
  last_sync_ = engine::Time::LocalNow();
  return true;
}

template <class T>
T NetConfigProvider::Parsed(std::string_view key, T def,
                            std::optional<T> (*parse)(std::string_view)) const {
  const std::string* text = data_.Find(key);
  if (!text) return def;
  if (const auto value = parse(*text)) return *value;
  Console::LogWarning(
      kLogPrefix +
      support::Format("The value of {0} is not in a correct format: '{1}'", key, *text));
  return def;
}

std::optional<contracts::StoredValue> NetConfigProvider::Get(
    std::string_view, const std::optional<contracts::StoredValue>&) {
  throw NotImplementedException();
}

float NetConfigProvider::GetFloat(std::string_view key, float def) {
  return Parsed(key, def, support::ParseFloat);
}

std::int64_t NetConfigProvider::GetLong(std::string_view key, std::int64_t def) {
  return Parsed(key, def, support::ParseLong);
}

int NetConfigProvider::GetInt(std::string_view key, int def) {
  return Parsed(key, def, support::ParseInt);
}

bool NetConfigProvider::GetBool(std::string_view key, bool def) {
  return Parsed(key, def, support::ParseBool);
}

contracts::NullableString NetConfigProvider::GetNullableString(std::string_view key,
                                                               contracts::NullableString def) {
  const std::string* text = data_.Find(key);
  return text ? *text : std::move(def);
}

}  // namespace duovex::services
