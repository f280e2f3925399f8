#include "support/json.h"

#include <stdexcept>

namespace duovex::support {
namespace {

// Copying and writing a tree recurse, so a hostile reply could otherwise overflow the stack.
constexpr int kMaxDepth = 128;

bool LimitDepth(int depth, JsonValue::parse_event_t, JsonValue&) {
  if (depth > kMaxDepth) throw std::length_error("the JSON is nested too deeply");
  return true;
}

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) {
  try {
    return std::optional<JsonValue>(std::in_place, JsonValue::parse(text, LimitDepth));
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

std::string DumpJson(const JsonValue& value, int indent) {
  return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

}  // namespace duovex::support
