#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace duovex::support {

// A JSON tree whose objects keep the order of their members.
using JsonValue = nlohmann::ordered_json;

// Nothing when the text is malformed or absurdly deep; `error` then receives the reason.
std::optional<JsonValue> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact unless an indent is given. Invalid UTF-8 is replaced, never thrown.
std::string DumpJson(const JsonValue& value, int indent = -1);

}  // namespace duovex::support
