/*
 * Wraps OpenSSL's digests, Base64 and random source for strings. Two helpers compute raw digests,
 * and the public functions pick the algorithm and the spelling: hexadecimal for MD5, Base64 for
 * the keyed digests of the class. Failed digests and random requests throw, so callers never
 * receive a half-filled buffer.
 */
#include "framework/crypto/crypto_extensions.h"

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "framework/crypto/byte_pointers.h"
#include "framework/errors/exceptions.h"
#include "support/text.h"

namespace duovex::framework {
namespace {

std::string Digest(const EVP_MD* kind, std::string_view input) {
  // OpenSSL writes straight into the string, which must have its full size first: 16 bytes for
  // MD5, 32 for SHA-256.
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(input.data(), input.size(), Bytes(digest), nullptr, kind, nullptr)) {
    throw CryptographicException("The digest is not available.");
  }
  return digest;
}

std::string Hmac(const EVP_MD* kind, std::string_view input, std::string_view key) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  // OpenSSL takes a null key for a missing one, not an empty one.
  const char* key_bytes = key.empty() ? "" : key.data();
  if (!HMAC(kind, key_bytes, static_cast<int>(key.size()), ConstBytes(input), input.size(),
            Bytes(digest), nullptr)) {
    throw CryptographicException("The keyed digest is not available.");
  }
  return digest;
}

}  // namespace

std::string CryptoExtensions::ToMD5(std::string_view input) {
  return support::ToHex(Digest(EVP_md5(), input));
}

std::string CryptoExtensions::ToHMACSHA1(std::string_view input, std::string_view secret_key) {
  return EncodeBase64(Hmac(EVP_sha1(), input, secret_key));
}

std::string CryptoExtensions::ToHMACSHA256(std::string_view input, std::string_view secret_key) {
  return EncodeBase64(HmacSha256(input, secret_key));
}

std::string Sha256(std::string_view input) { return Digest(EVP_sha256(), input); }

std::string HmacSha256(std::string_view input, std::string_view secret_key) {
  return Hmac(EVP_sha256(), input, secret_key);
}

std::string EncodeBase64(std::string_view bytes) {
  // Each started group of three bytes takes four characters, and OpenSSL adds a closing null. Four
  // bytes reserve 9 characters; the returned count of 8 then cuts the null off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), ConstBytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // Counts from the first '=' to the end; without one, min turns npos into the size and the result
  // is 0. "TQ==" gives 2.
  const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  // The test of the last character turns away "AB=C", whose count is also 2.
  const bool well_formed =
      digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');

  // The decoder's count includes the padding's zeros: "TQ==" gives 3 bytes, of which the resize
  // below keeps 1.
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (!well_formed || EVP_DecodeBlock(Bytes(bytes), ConstBytes(digits),
                                      static_cast<int>(digits.size())) != std::ssize(bytes)) {
    throw FormatException("The input is not a valid Base64 text.");
  }
  bytes.resize(bytes.size() - padding);  // OpenSSL decodes the padding as zeros.
  return bytes;
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) {
    throw CryptographicException("The system has no random bytes to give.");
  }
  return bytes;
}

std::string NewGuid() {
  std::string bytes = SecureRandomBytes(16);
  // The low half of the byte stays random: 0xAB becomes 0x4B.
  bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // Version 4,
  // The low six bits stay random: 0xFF becomes 0xBF.
  bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // standard variant.
  std::string guid = support::ToHex(bytes);
  // The positions count the hyphens already inserted, so they must go in ascending order.
  for (const std::size_t hyphen : {8, 13, 18, 23}) guid.insert(hyphen, 1, '-');
  return guid;
}

}  // namespace duovex::framework
