#include "base/json/json_string.h"

#include <stdexcept>

#include "base/json/characters.h"
#include "support/format.h"

namespace duovex::base::json {

JsonString::JsonString(std::string_view whole)
    : base_(std::make_shared<std::u16string>(support::ToUtf16(whole))),
      escaped_length_(static_cast<int>(base_->size())) {}

JsonString::JsonString(Text base, int offset, int escaped_length)
    : base_(std::move(base)), offset_(offset), escaped_length_(escaped_length) {}

int JsonString::Length() const {
  if (length_ < 0) length_ = static_cast<int>(Unescaped().size());
  return length_;
}

std::int32_t JsonString::GetHashCode() const {
  if (hash_ == 0) {
    std::uint32_t hash = 1;
    for (const char16_t unit : Unescaped()) hash = hash * 33 + unit;
    hash_ = hash == 0 ? 1 : hash;
  }
  return static_cast<std::int32_t>(hash_);
}

std::string JsonString::ToString() const { return support::ToUtf8(Unescaped()); }

bool JsonString::operator==(const JsonString& other) const {
  return GetHashCode() == other.GetHashCode() && Escaped() == other.Escaped();
}

bool JsonString::operator==(std::string_view text) const {
  return Unescaped() == support::ToUtf16(text);
}

std::u16string_view JsonString::Escaped() const {
  return std::u16string_view(*base_).substr(offset_, escaped_length_);
}

std::u16string JsonString::Unescaped() const {
  std::u16string text;
  for (int position = offset_; position < offset_ + escaped_length_;) text += TakeUnit(position);
  return text;
}

char16_t JsonString::TakeUnit(int& position) const {
  const char16_t unit = base_->at(position++);
  if (unit != u'\\') return unit;

  const char16_t letter = base_->at(position++);
  if (const auto plain = Unescape(letter)) return *plain;
  if (letter != u'u') {
    throw std::invalid_argument(
        support::Format("Invalid escape sequence '{0}' at pos {1}.  String: {2}", UnitText(letter),
                        position - 1, support::ToUtf8(*base_)));
  }
  int code = 0;
  for (const int end = position + 4; position < end; ++position) {
    const auto digit = HexValue(base_->at(position));
    if (!digit) {
      throw std::invalid_argument(
          support::Format("Invalid hex character at position {0}.  String: {1}", position,
                          support::ToUtf8(*base_)));
    }
    code = code * 16 + *digit;
  }
  return static_cast<char16_t>(code);
}

}  // namespace duovex::base::json
