#pragma once

#include <optional>
#include <string_view>

#include "ads/engine/utils.h"
#include "support/json.h"

// Reading the native SDK's JSON records, whose members are all texts.
namespace duovex::ads::engine {

inline std::optional<support::JsonValue> ParseJsonObject(std::string_view json) {
  auto value = support::ParseJson(json);
  if (!value || !value->is_object()) return std::nullopt;
  return value;
}

// Null for a member that is missing or is no text.
inline Text TextMember(const support::JsonValue& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

}  // namespace duovex::ads::engine
