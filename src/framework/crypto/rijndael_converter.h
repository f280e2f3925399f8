#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace duovex::framework {

// The line cipher of local files: AES in CBC mode with one fixed vector and ISO 10126 padding,
// written as Base64. Make one and reuse it for many lines, from one thread at a time.
class RijndaelConverter {
 public:
  // `key` is 32, 48 or 64 hexadecimal digits, `iv` 16 raw bytes; anything else throws.
  RijndaelConverter(std::string_view key, std::string_view iv);

  // Both give an empty text for a blank one.
  std::string Encrypt(std::string_view value) const;
  // Throws FormatException or CryptographicException for a line that this key did not write.
  std::string Decrypt(std::string_view value) const;

  // One byte for each pair of digits. Throws FormatException.
  static std::string FromHexString(std::string_view hex);

 private:
  using Cipher = std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)>;

  static Cipher MakeCipher(std::string_view key, bool encrypting);
  void Transform(const Cipher& cipher, std::string& blocks) const;

  std::string iv_;
  Cipher encryptor_;
  Cipher decryptor_;
};

}  // namespace duovex::framework
