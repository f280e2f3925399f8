#include "base/json/json_token.h"

#include <vector>

#include "base/json/characters.h"
#include "support/text.h"

namespace duovex::base::json {
namespace {

struct Kind {
  JsonToken token;
  const char* name;
  std::u16string_view first_units;
};

constexpr Kind kKinds[] = {
    {JsonToken::Whitespace, "Whitespace", u" \t\n\v\f\r\x85\xA0"},
    {JsonToken::Null, "Null", u"n"},
    {JsonToken::True, "True", u"t"},
    {JsonToken::False, "False", u"f"},
    {JsonToken::String, "String", u"\""},
    {JsonToken::Number, "Number", u"-0123456789"},
    {JsonToken::ObjectBegin, "ObjectBegin", u"{"},
    {JsonToken::ObjectEnd, "ObjectEnd", u"}"},
    {JsonToken::ArrayBegin, "ArrayBegin", u"["},
    {JsonToken::ArrayEnd, "ArrayEnd", u"]"},
    {JsonToken::Colon, "Colon", u":"},
    {JsonToken::Comma, "Comma", u","},
};

}  // namespace

JsonToken TokenStartedBy(char16_t unit) {
  for (const Kind& kind : kKinds) {
    if (IsOneOf(unit, kind.first_units)) return kind.token;
  }
  return JsonToken::Undefined;
}

std::string TokenNames(JsonToken tokens) {
  std::vector<std::string> names;
  for (const Kind& kind : kKinds) {
    if (Overlaps(tokens, kind.token)) names.emplace_back(kind.name);
  }
  return names.empty() ? "Undefined" : support::Join(names, ", ");
}

}  // namespace duovex::base::json
