#include "services/config/net_config_provider.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/offstage.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "framework/json/json.h"
#include "services/not_implemented_exception.h"
#include "support/format.h"

namespace duovex::services {
namespace {

using contracts::NetConfigEvent;
using engine::Console;

const std::string kLogPrefix = "[NetConfig] ";

// The largest reply. The values are kept in the preferences, which are written at each move, and
// what is kept of earlier replies costs the file no more than this either.
constexpr std::size_t kLargestFile = 256 << 10;
// In seconds, as the slower web services have, so that a server that trickles its reply cannot
// hold the request for the whole session.
constexpr double kTimeLimit = 20;

void WarnOfNoDatabase(std::string_view access) {
  Console::LogWarning(
      support::Format("[NetConfigProvider] Warning: Can't {0} local database because a DB provider "
                      "hasn't been registered with us, yet!",
                      access));
}

// What a text costs the preferences file, where control bytes take up to six bytes each. The texts
// come from parsed JSON, so they are valid UTF-8, which the file keeps as it is.
std::size_t WrittenSize(std::string_view text) {
  std::size_t size = text.size();
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t') {
      size += 1;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      size += 5;
    }
  }
  return size;
}

// What a cached value costs the preferences file: its key in its entry, in the store's index and in
// the cache's list of keys, its value, and about 40 bytes of names and marks around them.
std::size_t StoredSize(const std::string& key, const std::string& value) {
  return 3 * WrittenSize(key) + WrittenSize(value) + 40;
}

// Puts `latest` over `values`: a key keeps its place and takes the latest value, and a new one goes
// last. Then the oldest values that `latest` does not hold go until what is cached costs the file
// no more than kLargestFile, or only `latest` is left. Each value is looked at once.
void MergeWithinBound(NetConfigValues& values, NetConfigValues latest) {
  std::size_t size = 0;
  for (const auto& [key, value] : latest) size += StoredSize(key, value);
  // The size of each value that `latest` does not hold, and 0 for the others.
  std::vector<std::size_t> stale;
  stale.reserve(values.size());
  for (const auto& [key, value] : values) {
    size += stale.emplace_back(latest.Contains(key) ? 0 : StoredSize(key, value));
  }
  std::size_t at = 0;
  // RemoveIf asks about the values in their order.
  const std::size_t dropped = values.RemoveIf([&](const auto&) {
    const std::size_t entry = stale[at++];
    if (entry == 0 || size <= kLargestFile) return false;
    size -= entry;
    return true;
  });
  if (dropped > 0)
    Console::Log(kLogPrefix + "Dropped " + std::to_string(dropped) +
                 " values that the latest configuration no longer holds, to keep the rest small.");
  if (values.empty()) {
    values = std::move(latest);
    return;
  }
  // `latest` is spent on the way.
  for (auto& [key, value] : latest) values.Set(std::move(key), std::move(value));
}

// The values that the cache can hold within kLargestFile: the first ones, as a reply that costs
// the file more than that is served whole but kept only in part.
NetConfigValues CachedPart(const NetConfigValues& values) {
  std::size_t size = 0;
  std::size_t fit = 0;
  for (const auto& [key, value] : values) {
    size += StoredSize(key, value);
    if (size > kLargestFile) break;
    ++fit;
  }
  if (fit == values.size()) return values;
  NetConfigValues kept;
  for (const auto& [key, value] : values) {
    if (kept.size() == fit) break;
    kept.Set(key, value);
  }
  Console::LogWarning(kLogPrefix + "Only the first " + std::to_string(kept.size()) + " of " +
                      std::to_string(values.size()) +
                      " values are cached, as the rest would make the file too large.");
  return kept;
}

// What a reply's text holds: its values, or why it holds none.
struct ParsedValues {
  NetConfigValues values;
  std::string error;
};

ParsedValues ParseValues(const std::string& json) {
  try {
    auto values = framework::Json::Deserialize<std::optional<NetConfigValues>>(json);
    if (!values) return {.error = "The file holds no object."};
    return {.values = std::move(*values)};
  } catch (const std::exception& error) {
    return {.error = error.what()};
  }
}

// Why a reply is not read; empty when it is.
std::string Refusal(const engine::HttpResponse& reply) {
  if (reply.error == engine::HttpResponse::kTooLarge)
    return "The file is too large, and is ignored.";
  if (reply.error == engine::HttpResponse::kHeadersTooLarge)
    return "The server sent more headers than a reply may have, and the file is ignored.";
  if (reply.network_error || reply.body.empty()) {
    return "Request returned no data! Perhaps you don't have a net connection, or the server is "
           "down?";
  }
  if (reply.status / 100 != 2) return "Request failed with status " + std::to_string(reply.status);
  return "";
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
  if (!database_) WarnOfNoDatabase("read from");
}

NetConfigValues& NetConfigProvider::Data() {
  if (std::exchange(cache_read_, true) || !database_) return data_;
  Console::Log("[NetConfigProvider] Reading from local database...");
  // Whatever has been fetched already is newer.
  NetConfigValues fetched = std::exchange(data_, ReadNetConfigCache(*database_));
  MergeWithinBound(data_, std::move(fetched));
  return data_;
}

void NetConfigProvider::Destroy() {
  lifetime_.End();
  if (!database_) return WarnOfNoDatabase("write to");
  // A cache that was never read has not changed.
  if (cache_read_) WriteNetConfigCache(*database_, CachedPart(data_));
  database_->PersistData();
}

void NetConfigProvider::RefreshDatabase(const std::string& url) {
  engine::Http::Send(
      {.url = url.empty() ? upstream_url_ : url,
       .timeout = kTimeLimit,
       .largest_body = kLargestFile},
      lifetime_.Guard([this](engine::HttpResponse reply) { Read(std::move(reply)); }));
}

// A configuration near its limit takes longer to parse than a frame has, so it is parsed offstage.
void NetConfigProvider::Read(engine::HttpResponse reply) {
  if (const std::string refusal = Refusal(reply); !refusal.empty()) {
    Console::LogError(kLogPrefix + refusal);
    return broadcaster_.FireListeners(NetConfigEvent::NETWORK_FETCH_FAILED);
  }
  engine::Offstage::Run<ParsedValues>(
      [body = std::move(reply.body)](const std::stop_token&) { return ParseValues(body); },
      lifetime_.Guard([this](ParsedValues parsed) {
        if (!parsed.error.empty()) {
          Console::LogError(kLogPrefix + "Something went wrong processing the Json input!" +
                            parsed.error);
          return broadcaster_.FireListeners(NetConfigEvent::NETWORK_FETCH_FAILED);
        }
        MergeWithinBound(Data(), std::move(parsed.values));
        last_sync_ = engine::Time::LocalNow();
        broadcaster_.FireListeners(NetConfigEvent::NETWORK_FETCH_COMPLETED);
      }));
}

template <class T>
T NetConfigProvider::Parsed(std::string_view key, T def,
                            std::optional<T> (*parse)(std::string_view)) {
  const std::string* text = Data().Find(key);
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
  const std::string* text = Data().Find(key);
  return text ? *text : std::move(def);
}

}  // namespace duovex::services
