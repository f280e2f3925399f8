#pragma once

#include <string>
#include <string_view>

// Conversions between UTF-8 and UTF-16. Whatever is malformed becomes U+FFFD.
namespace duovex::support {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToValidUtf8(std::string_view bytes);

}  // namespace duovex::support
