#include "support/json.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace duovex::support {
namespace {

// Copying and writing a tree recurse, so a hostile reply could otherwise overflow the stack.
constexpr std::size_t kMaxDepth = 128;
// An ordered object compares each new member with all before it. This allows one of 10,000.
constexpr std::int64_t kMaxComparisons = 50'000'000;

// Throws for a text whose tree would be too costly. The syntax is left to the parser.
void CheckShape(std::string_view text) {
  std::vector<std::int64_t> members_of_open;
  std::int64_t comparisons = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      if (c == '\\') ++i;
    } else if (c == '{' || c == '[') {
      members_of_open.push_back(0);
      if (members_of_open.size() > kMaxDepth)
        throw std::length_error("the JSON is nested too deeply");
    } else if (members_of_open.empty()) {
      continue;
    } else if (c == '}' || c == ']') {
      members_of_open.pop_back();
    } else if (c == ':') {
      comparisons += members_of_open.back()++;
      if (comparisons > kMaxComparisons) throw std::length_error("the JSON has too many members");
    }
  }
}

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) {
  try {
    CheckShape(text);
    return std::optional<JsonValue>(std::in_place, JsonValue::parse(text));
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

std::string DumpJson(const JsonValue& value, int indent) {
  return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

}  // namespace duovex::support
