#include "engine/core/settings.h"

#include <stdexcept>

#include "engine/engine_state.h"
#include "support/files.h"
#include "support/json.h"
#include "support/numbers.h"

namespace duovex::engine {
namespace {

void Flatten(const support::JsonValue& object, const std::string& prefix, Settings& settings) {
  for (const auto& [name, value] : object.items()) {
    if (value.is_object()) {
      Flatten(value, prefix + name + ".", settings);
    } else if (value.is_string()) {
      settings.Set(prefix + name, value.get<std::string>());
    } else {
      settings.Set(prefix + name, value.is_null() ? "" : support::DumpJson(value));
    }
  }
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
  if (tree && tree->is_object()) return Flatten(*tree, "", *this);

  if (tree) reason = "it is not a JSON object";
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
