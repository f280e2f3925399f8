/*
 * Encrypts and decrypts single lines with two cipher contexts, one for each direction, set up once
 * in the constructor. Encrypting pads the text, transforms it in place and writes Base64;
 * decrypting undoes these steps in reverse. The padding is handled here, so OpenSSL's own is
 * switched off. Both calls are const yet change the state of their context.
 */
#include "framework/crypto/rijndael_converter.h"

#include <charconv>

#include <openssl/evp.h>

#include "framework/crypto/byte_pointers.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/errors/exceptions.h"
#include "support/text.h"

namespace duovex::framework {
namespace {

constexpr std::size_t kBlockSize = 16;

// The key's length in bytes picks the variant, so 48 hexadecimal digits give AES-192.
const EVP_CIPHER* AesFor(std::size_t key_size) {
  if (key_size == 16) return EVP_aes_128_cbc();
  if (key_size == 24) return EVP_aes_192_cbc();
  if (key_size == 32) return EVP_aes_256_cbc();
  throw CryptographicException("The key is not of a valid size for this cipher.");
}

}  // namespace

RijndaelConverter::RijndaelConverter(std::string_view key, std::string_view iv)
    : iv_(iv),
      encryptor_(MakeCipher(FromHexString(key), true)),
      decryptor_(MakeCipher(FromHexString(key), false)) {
  // OpenSSL reads a whole block from the vector without being told its length, so the size must be
  // checked before any Transform.
  if (iv.size() != kBlockSize) throw CryptographicException("The vector must be 16 bytes long.");
}

std::string RijndaelConverter::Encrypt(std::string_view value) const {
  if (support::IsBlank(value)) return "";
  // ISO 10126: random filler whose last byte is the filler's length.
  const std::size_t padding = kBlockSize - value.size() % kBlockSize;
  // The filler is 1 to 16 bytes long: 5 bytes of text get 11, and 16 get a whole extra block, so
  // there is a length byte in every case.
  std::string blocks = std::string(value) + SecureRandomBytes(padding);
  blocks.back() = static_cast<char>(padding);
  Transform(encryptor_, blocks);
  return EncodeBase64(blocks);
}

std::string RijndaelConverter::Decrypt(std::string_view value) const {
  if (support::IsBlank(value)) return "";
  std::string blocks = DecodeBase64(value);
  // The test for empty also keeps back() below from reading an empty string.
  if (blocks.empty() || blocks.size() % kBlockSize != 0) {
    throw CryptographicException("The data is not a whole number of blocks.");
  }
  Transform(decryptor_, blocks);
  // Unsigned, so a byte such as 0x80 counts as 128 and fails the range check instead of turning
  // negative.
  const auto padding = static_cast<unsigned char>(blocks.back());
  if (padding == 0 || padding > kBlockSize) throw CryptographicException("The padding is invalid.");
  blocks.erase(blocks.size() - padding);
  return blocks;
}

std::string RijndaelConverter::FromHexString(std::string_view hex) {
  if (support::IsBlank(hex)) return "";
  if (hex.size() % 2 != 0) throw FormatException("Hexadecimal digits must come in pairs.");
  std::string bytes;
  for (const char* pair = hex.data(); pair != hex.data() + hex.size(); pair += 2) {
    unsigned char byte = 0;
    // from_chars stops at the first bad character: for "4g" it ends one short of the pair.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) {
      throw FormatException("The text holds a character that is no hexadecimal digit.");
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

RijndaelConverter::Cipher RijndaelConverter::MakeCipher(std::string_view key, bool encrypting) {
  Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Sets the key and direction only; the vector comes with each Transform.
  if (!cipher || !EVP_CipherInit_ex(cipher.get(), AesFor(key.size()), nullptr, ConstBytes(key),
                                    nullptr, encrypting)) {
    throw CryptographicException("The cipher is not available.");
  }
  // Left on, OpenSSL's padding would hold back the last block when decrypting, and the count in
  // Transform would fall short.
  EVP_CIPHER_CTX_set_padding(cipher.get(), 0);
  return cipher;
}

// Every line starts its chain afresh from the vector; the key schedule is kept.
void RijndaelConverter::Transform(const Cipher& cipher, std::string& blocks) const {
  int written = 0;
  // The nulls keep the cipher and key, and -1 keeps the direction. Input is whole blocks, so the
  // update writes all of it in place and no final call is needed.
  if (!EVP_CipherInit_ex(cipher.get(), nullptr, nullptr, nullptr, ConstBytes(iv_), -1) ||
      !EVP_CipherUpdate(cipher.get(), Bytes(blocks), &written, ConstBytes(blocks),
                        static_cast<int>(blocks.size())) ||
      written != std::ssize(blocks)) {
    throw CryptographicException("The cipher failed.");
  }
}

}  // namespace duovex::framework
