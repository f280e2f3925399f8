#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace duovex::base::json {

// A slice of JSON text that is unescaped only when needed, so a bad escape throws only then. It
// shares the text it was cut from.
class JsonString {
 public:
  using Text = std::shared_ptr<const std::u16string>;

  explicit JsonString(std::string_view whole);
  JsonString(Text base, int offset, int escaped_length);

  bool IsEmpty() const { return escaped_length_ == 0; }
  int EscapedLength() const { return escaped_length_; }
  int Length() const;
  std::int32_t GetHashCode() const;
  std::string ToString() const;

  // Two slices are equal only when they are escaped alike.
  bool operator==(const JsonString& other) const;
  bool operator==(std::string_view text) const;

 private:
  std::u16string_view Escaped() const;
  std::u16string Unescaped() const;
  char16_t TakeUnit(int& position) const;

  Text base_;
  int offset_ = 0;
  int escaped_length_;
  mutable int length_ = -1;
  mutable std::uint32_t hash_ = 0;
};

}  // namespace duovex::base::json
