#include "engine/core/settings.h"

#include <stdexcept>

#include "engine/core/hosts.h"
#include "engine/engine_state.h"
#include "support/files.h"
#include "support/json.h"
#include "support/numbers.h"

namespace duovex::engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

void Flatten(const support::JsonValue& object, const std::string& prefix, Values& values) {
  for (const auto& [name, value] : object.items()) {
    if (value.is_object()) {
      Flatten(value, prefix + name + ".", values);
    } else if (value.is_string()) {
      values[prefix + name] = value.get<std::string>();
    } else {
      values[prefix + name] = value.is_null() ? "" : support::DumpJson(value);
    }
  }
}

// Why the hosts among these values cannot be used; empty when they can. Only the key is named, as
// a user may come with a password. A host's lone closing slash is dropped, as the services put
// their own paths after it.
std::string TakeHosts(Values& values) {
  constexpr std::string_view kHosts = "hosts.";
  for (auto entry = values.lower_bound(kHosts);
       entry != values.end() && entry->first.starts_with(kHosts); ++entry) {
    if (const std::string fault = HostFault(entry->second); !fault.empty()) {
      return entry->first + " " + fault +
             ", but a host is http or https, a name or an IP address, and a port of 1 to 65535 if "
             "any";
    }
    entry->second = std::string(WithoutLoneSlash(entry->second));
  }
  return "";
}

}  // namespace

Settings& Settings::Current() { return State().options.settings; }

void Settings::Merge(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return;

  std::string reason = "it cannot be read";
  const auto text =
      support::ReadFile(file, support::kLargestReadFile, nullptr, support::Links::Followed);
  const auto tree = text ? support::ParseJson(*text, &reason) : std::nullopt;
  if (tree && tree->is_object()) {
    Values read;
    Flatten(*tree, "", read);
    reason = TakeHosts(read);
    if (reason.empty()) {
      for (auto& [key, value] : read) values_.insert_or_assign(key, std::move(value));
      return;
    }
  } else if (tree) {
    reason = "it is not a JSON object";
  }
  // The parser quotes the text at fault, which may be a secret.
  reason = reason.substr(0, reason.find("; last read"));
  throw std::runtime_error("The settings file " + file.string() + " is unusable: " + reason);
}

void Settings::Set(std::string key, std::string value) {
  values_[std::move(key)] = std::move(value);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::string(fallback) : entry->second;
}

int Settings::GetInt(std::string_view key, int fallback) const {
  return support::ParseInt(GetString(key)).value_or(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  return support::ParseBool(GetString(key)).value_or(fallback);
}

}  // namespace duovex::engine
