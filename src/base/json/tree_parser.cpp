#include "base/json/tree_parser.h"

#include <optional>

#include "base/json/characters.h"
#include "base/json/errors.h"
#include "support/numbers.h"

namespace duovex::base::json {
namespace {

enum class Token {
  None,
  CurlyOpen,
  CurlyClose,
  SquaredOpen,
  SquaredClose,
  Colon,
  Comma,
  String,
  Number,
  True,
  False,
  Null
};

struct TooDeep {};

class Parser {
 public:
  explicit Parser(std::string_view json) : text_(support::ToUtf16(json)) {}

  Value ParseValue(int depth) { return ParseByToken(NextToken(), depth); }

 private:
  bool AtEnd() const { return position_ >= text_.size(); }

  // Keywords, commas and closing brackets are consumed; other tokens are left for their parser.
  Token NextToken() {
    while (!AtEnd() && IsBlank(text_[position_])) ++position_;
    if (AtEnd()) return Token::None;
    const char16_t unit = text_[position_];
    if (unit == u'-' || IsDigit(unit)) return Token::Number;
    if (IsOneOf(unit, u"}],")) ++position_;
    switch (unit) {
      // clang-format off
      case u'{': return Token::CurlyOpen;
      case u'}': return Token::CurlyClose;
      case u'[': return Token::SquaredOpen;
      case u']': return Token::SquaredClose;
      case u':': return Token::Colon;
      case u',': return Token::Comma;
      case u'"': return Token::String;
        // clang-format on
    }
    const std::string word = NextWord();
    return word == "true"    ? Token::True
           : word == "false" ? Token::False
           : word == "null"  ? Token::Null
                             : Token::None;
  }

  std::string NextWord() {
    const std::size_t start = position_;
    while (!AtEnd() && !IsBlank(text_[position_]) && !IsPunctuation(text_[position_])) ++position_;
    return support::ToUtf8(text_.substr(start, position_ - start));
  }

  Value ParseByToken(Token token, int depth) {
    if (token == Token::CurlyOpen || token == Token::SquaredOpen) {
      if (depth >= kMaxDepth) throw TooDeep();
      ++position_;
      return token == Token::CurlyOpen ? ParseObject(depth + 1) : ParseArray(depth + 1);
    }
    if (token == Token::String) {
      auto text = ParseString();
      return text ? Value(std::move(*text)) : Value();
    }
    if (token == Token::Number) return ParseNumber();
    return token == Token::True || token == Token::False ? Value(token == Token::True) : Value();
  }

  Value ParseObject(int depth) {
    Map map;
    for (Token token = NextToken(); token != Token::CurlyClose; token = NextToken()) {
      if (token == Token::None) return {};
      if (token == Token::Comma) continue;
      auto key = ParseString();
      if (!key || NextToken() != Token::Colon) return {};
      ++position_;
      map.Set(std::move(*key), ParseValue(depth));
    }
    return map;
  }

  Value ParseArray(int depth) {
    List list;
    for (Token token = NextToken(); token != Token::SquaredClose; token = NextToken()) {
      if (token == Token::None || token == Token::Colon) return {};
      if (token == Token::Comma) continue;
      // A stray closing brace is passed over for whatever comes next.
      list.push_back(token == Token::CurlyClose ? ParseValue(depth) : ParseByToken(token, depth));
    }
    return list;
  }

  // Takes the next unit for the opening quote, whatever it is.
  std::optional<std::string> ParseString() {
    std::u16string text;
    for (++position_; !AtEnd();) {
      const char16_t unit = text_[position_++];
      if (unit == u'"') return support::ToUtf8(text);
      if (unit != u'\\') {
        text += unit;
      } else if (!AtEnd()) {
        const char16_t letter = text_[position_++];
        if (const auto plain = letter == u'u' ? ParseHexUnit() : Unescape(letter)) text += *plain;
      }
    }
    return std::nullopt;
  }

  std::optional<char16_t> ParseHexUnit() {
    if (position_ + 4 > text_.size()) throw std::overflow_error("The text ends inside an escape.");
    int code = 0;
    for (int i = 0; i < 4; ++i) {
      const auto digit = HexValue(text_[position_++]);
      if (!digit) throw FormatError("An escape needs four hexadecimal digits.");
      code = code * 16 + *digit;
    }
    return static_cast<char16_t>(code);
  }

  Value ParseNumber() {
    const std::string word = NextWord();
    if (word.find_first_of(".eE") != word.npos) {
      if (const auto number = support::ParseDouble(word)) return *number;
    } else if (const auto number = support::ParseLong(word)) {
      return *number;
    } else if (word != "-" && word.find_first_not_of("0123456789", 1) == word.npos) {
      throw std::overflow_error("The number " + word + " does not fit 64 bits.");
    }
    throw FormatError("The word " + word + " is not a number.");
  }

  std::u16string text_;
  std::size_t position_ = 0;
};

}  // namespace

Value ParseTree(std::string_view json) {
  try {
    return Parser(json).ParseValue(0);
  } catch (const TooDeep&) {
    return {};
  }
}

}  // namespace duovex::base::json
