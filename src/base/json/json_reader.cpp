/*
 * Reads JSON on demand from a UTF-16 copy of the text, moving one position forward. Typed reads go
 * through Take, which finds the next token, checks its kind and lets a null stand for a missing
 * value; the scanning of strings, numbers and keywords then continues from there. ReadValue peeks
 * at the token to choose among these reads, and containers recurse through it.
 */
#include "base/json/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/json/characters.h"
#include "base/json/errors.h"
#include "base/json/json_reader_utils.h"
#include "support/format.h"

namespace duovex::base::json {
namespace {

constexpr int kErrorContext = 32;
// Far beyond what a double holds.
constexpr int kLargestExponent = 100'000;

bool IsWordBreak(char16_t unit) {
  return IsPunctuation(unit) || TokenStartedBy(unit) == JsonToken::Whitespace;
}

}  // namespace

// The offset and all later positions count UTF-16 units, not bytes of the input: "é" is two bytes
// but one unit.
JsonReader::JsonReader(std::string_view json, int offset)
    : text_(std::make_shared<std::u16string>(support::ToUtf16(json))),
      position_(offset),
      token_position_(offset) {}

// Leaves token_position_ on the token's first unit and position_ just after it. For "  [1" read
// from 0 they become 2 and 3.
JsonToken JsonReader::Next() {
  JsonToken token = JsonToken::Whitespace;
  for (; token == JsonToken::Whitespace; ++position_) token = TokenStartedBy(text_->at(position_));
  token_position_ = position_ - 1;
  return token;
}

// Works on a copy, so this reader does not move; the copy shares the text and costs little.
JsonToken JsonReader::Peek() const { return JsonReader(*this).Next(); }

void JsonReader::ThrowError(const std::string& message) const {
  throw ParseException(
      message, TextLocation::Create(*text_, 0, position_, kErrorContext),
      support::ToUtf8(text_->substr(token_position_, position_ - token_position_)));
}

// The expected value may combine several kinds, and one in common is enough.
void JsonReader::Expect(JsonToken actual, JsonToken expected) const {
  if (Overlaps(actual, expected)) return;
  ThrowError(support::Format("Unexpected token '{0}' expected '{1}'", TokenNames(actual),
                             TokenNames(expected)));
}

// Takes a token of the expected kind, or a whole null, which gives false.
bool JsonReader::Take(JsonToken expected) {
  const JsonToken token = Next();
  Expect(token, expected | JsonToken::Null);
  if (token != JsonToken::Null) return true;
  if (!TakeKeyword(u"null")) {
    ThrowError(support::Format("Unexpected string when null expected at '{0}'", token_position_));
  }
  return false;
}

// Compares from the token's first unit, which Next has already passed. A mismatch leaves position_
// alone, so ReadBool can try "true" and then "false".
bool JsonReader::TakeKeyword(std::u16string_view keyword) {
  int at = token_position_;
  for (const char16_t unit : keyword) {
    if (text_->at(at++) != unit) return false;
  }
  position_ = at;
  return true;
}

// Takes the colon as well, so the caller must read or ignore the value before asking for the next
// key. At the closing brace, which it consumes, it returns nothing.
std::optional<JsonString> JsonReader::ReadKey() {
  JsonToken token = Next();
  if (token == JsonToken::ObjectEnd) return std::nullopt;
  // Passing over the comma here lets the first key and later ones share one path.
  if (token == JsonToken::Comma) token = Next();
  Expect(token, JsonToken::String);
  const JsonString key = ScanString();
  Expect(Next(), JsonToken::Colon);
  return key;
}

// Expects the opening bracket to be taken already. It only peeks, since the token may be the first
// element; just the closing bracket of an empty array is consumed.
bool JsonReader::ReadArrayInitial() {
  if (Peek() != JsonToken::ArrayEnd) return true;
  Next();
  return false;
}

bool JsonReader::ReadArrayNext() {
  const JsonToken token = Next();
  if (token == JsonToken::ArrayEnd) return false;
  Expect(token, JsonToken::Comma);
  return true;
}

std::optional<bool> JsonReader::ReadBool() {
  if (!Take(JsonToken::True | JsonToken::False)) return std::nullopt;
  if (TakeKeyword(u"true")) return true;
  if (!TakeKeyword(u"false")) {
    ThrowError(support::Format("Unexpected string when bool expected at '{0}'", token_position_));
  }
  return false;
}

std::optional<double> JsonReader::ReadDouble() {
  return Take(JsonToken::Number) ? std::optional(ParseNumber()) : std::nullopt;
}

std::optional<float> JsonReader::ReadFloat() { return ReadDouble(); }

// The number without its fraction, from -limit up to but not including limit.
std::optional<double> JsonReader::ReadInteger(double limit) {
  const auto number = ReadDouble();
  if (!number) return std::nullopt;
  const double whole = std::trunc(*number);
  // Written as a negation so that NaN is refused too. For an int, -2147483648 passes and
  // 2147483648 does not.
  if (!(whole >= -limit && whole < limit)) ThrowError("Number is out of range");
  return whole;
}

std::optional<int> JsonReader::ReadInt() { return ReadInteger(0x1p31); }
std::optional<std::int64_t> JsonReader::ReadLong() { return ReadInteger(0x1p63); }

std::optional<JsonString> JsonReader::ReadString() {
  return Take(JsonToken::String) ? std::optional(ScanString()) : std::nullopt;
}

// Starts just after the opening quote and ends just after the closing one. A backslash skips the
// unit behind it, so an escaped quote does not end the string: "a\"b" yields start 1 and length 4,
// with the escape still in it.
JsonString JsonReader::ScanString() {
  const int start = position_;
  while (text_->at(position_) != u'"') position_ += (*text_)[position_] == u'\\' ? 2 : 1;
  return {text_, start, position_++ - start};
}

// The value comes from the standard conversion of the text taken, so that it is the double nearest
// to it, as the writers' digits mean; only what that conversion cannot hold is worked out here.
double JsonReader::ParseNumber() {
  // Goes back to the first unit, a digit or the minus sign, which Next has passed.
  int at = token_position_;
  // The end of the text ends a number as a blank would.
  const auto unit = [&] { return at < std::ssize(*text_) ? (*text_)[at] : u' '; };
  // Passes one unit if it is among those given, and says whether it did.
  const auto skip = [&](std::u16string_view units) { return IsOneOf(unit(), units) && ++at; };

  const bool negative = skip(u"-");
  // Digits and scale hold the number for the fallback at the end: 12.5e3 gives 125 and -1 + 3 = 2,
  // so 125 * 10^2.
  double digits = 0;
  int scale = 0;
  for (; IsDigit(unit()); ++at) digits = digits * 10 + (unit() - u'0');
  if (skip(u".")) {
    for (; IsDigit(unit()); ++at, --scale) digits = digits * 10 + (unit() - u'0');
  }
  if (skip(u"eE")) {
    const int sign = skip(u"-") ? -1 : (skip(u"+"), 1);
    // Capped while it is read, so that a long row of exponent digits cannot overflow the int.
    int exponent = 0;
    for (; IsDigit(unit()); ++at)
      exponent = std::min(exponent * 10 + (unit() - u'0'), kLargestExponent);
    scale += sign * exponent;
  }
  // Refuses text such as 12x or 1.2.3, while 12] ends properly at the bracket.
  if (!IsWordBreak(unit())) ThrowError("Unexpected character after number");

  const std::string taken =
      support::ToUtf8(std::u16string_view(*text_).substr(token_position_, at - token_position_));
  position_ = at;
  // Settled before the conversion, so -0 and 0e999 both read as plain 0.
  if (digits == 0) return 0;
  double number = 0;
  // Out of range, from_chars reports an error and leaves the number untouched. Then 1e999 becomes
  // infinity, which ReadInteger refuses, and 1e-999 becomes 0.
  const auto converted = std::from_chars(taken.data(), taken.data() + taken.size(), number);
  if (converted.ec == std::errc()) return number;
  // Past the range of a double, where this gives the infinity or the zero.
  return (negative ? -digits : digits) * std::pow(10.0, scale);
}

Value JsonReader::ReadObject() { return ReadValue(true); }

std::optional<Map> JsonReader::ReadDictionary() {
  return ParseDictionary(*this, &JsonReader::ReadObject);
}

std::optional<List> JsonReader::ReadList() { return ParseList(*this, &JsonReader::ReadObject); }

// Without `keep` nothing is unescaped or collected.
Value JsonReader::ReadValue(bool keep) {
  // Only peeks, because each read below takes the token itself. With null handled first, the
  // optionals dereferenced below hold a value.
  switch (const JsonToken token = Peek()) {
    case JsonToken::Null:
      ReadNull();
      return {};
    case JsonToken::True:
    case JsonToken::False:
      return *ReadBool();
    case JsonToken::Number:
      return *ReadDouble();
    case JsonToken::String: {
      // Runs even when the text is not kept, since it moves the reader past the string.
      const JsonString text = *ReadString();
      return keep ? text.ToString() : Value();
    }
    case JsonToken::ObjectBegin:
    case JsonToken::ArrayBegin:
      return ReadContainer(token, keep);
    default:
      ThrowError("Unexpected token: " + TokenNames(Next()));
      return {};
  }
}

Value JsonReader::ReadContainer(JsonToken token, bool keep) {
  // Counts the containers now open; the limit bounds the recursion, and with it the use of the
  // stack.
  if (++depth_ > kMaxDepth) ThrowError("The text is nested too deeply");
  Value container;
  if (keep) {
    // These take the opening token themselves and read their elements with ReadObject, which comes
    // back here for nested containers.
    container = token == JsonToken::ObjectBegin ? Value(*ReadDictionary()) : Value(*ReadList());
  } else if (Next() == JsonToken::ObjectBegin) {
    while (ReadKey()) IgnoreObject();
  } else {
    // The opening bracket was taken by the Next above, as ReadArrayInitial requires.
    for (bool more = ReadArrayInitial(); more; more = ReadArrayNext()) IgnoreObject();
  }
  --depth_;
  return container;
}

}  // namespace duovex::base::json
