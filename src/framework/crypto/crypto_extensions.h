#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Digests, Base64 and secure randomness. Bytes travel in std::string. Any thread may call.
namespace duovex::framework {

class CryptoExtensions {
 public:
  // 32 lower-case hexadecimal digits.
  static std::string ToMD5(std::string_view input);
  // Base64 of the keyed digest.
  static std::string ToHMACSHA1(std::string_view input, std::string_view secret_key);
  static std::string ToHMACSHA256(std::string_view input, std::string_view secret_key);
};

// These give the digest's raw bytes; support::ToHex spells them out.
std::string Sha256(std::string_view input);
std::string HmacSha256(std::string_view input, std::string_view secret_key);

std::string EncodeBase64(std::string_view bytes);
// Skips white space; any other stray character, or a wrong length, throws FormatException.
std::string DecodeBase64(std::string_view text);

std::string SecureRandomBytes(std::size_t count);

// A random GUID as 36 lower-case characters, hyphens included.
std::string NewGuid();

}  // namespace duovex::framework
