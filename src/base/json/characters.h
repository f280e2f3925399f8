#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/unicode.h"

// The character classes and escapes that the readers and writers share.
namespace duovex::base::json {

constexpr bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

constexpr bool IsOneOf(char16_t unit, std::u16string_view units) {
  return units.find(unit) != units.npos;
}

constexpr bool IsBlank(char16_t unit) { return IsOneOf(unit, u" \t\n\r"); }

constexpr bool IsPunctuation(char16_t unit) { return IsOneOf(unit, u"{}[],:\""); }

constexpr std::optional<int> HexValue(char16_t unit) {
  if (IsDigit(unit)) return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return std::nullopt;
}

inline constexpr std::u16string_view kEscapeLetters = u"\"\\bfnrt/";
inline constexpr std::u16string_view kEscapedUnits = u"\"\\\b\f\n\r\t/";

// What a backslash and this letter stand for; nothing for 'u' and for letters that are no escape.
constexpr std::optional<char16_t> Unescape(char16_t letter) {
  const auto index = kEscapeLetters.find(letter);
  return index == kEscapeLetters.npos ? std::nullopt : std::optional(kEscapedUnits[index]);
}

// The letter with which the unit is written after a backslash. A slash is written as it is.
constexpr std::optional<char16_t> EscapeLetter(char16_t unit) {
  const auto index = kEscapedUnits.find(unit);
  return index == kEscapedUnits.npos || unit == u'/' ? std::nullopt
                                                     : std::optional(kEscapeLetters[index]);
}

inline std::string UnitText(char16_t unit) { return support::ToUtf8({&unit, 1}); }

}  // namespace duovex::base::json
