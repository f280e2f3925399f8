#pragma once

#include <string>
#include <string_view>

// Conversions between UTF-8 and UTF-16. Whatever is malformed becomes U+FFFD.
namespace duovex::support {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToValidUtf8(std::string_view bytes);

// Takes the character at the front of a text that is not empty: U+FFFD for malformed bytes, of
// which it takes at least one.
char32_t TakeUtf8(std::string_view& text);

}  // namespace duovex::support
