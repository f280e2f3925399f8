/*
 * Checks digests, Base64, the line cipher and gzip text against the openssl, base64 and gzip
 * command-line tools, so those must be on the path. Data goes both ways where it can: a tool's
 * output is read by the code, and the code's output is read by the tool. Malformed input must end
 * in the matching exception.
 */
#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/crypto/compress_utils.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/crypto/rijndael_converter.h"
#include "framework/errors/exceptions.h"

namespace duovex::framework {
namespace {

// 32 hex digits are 16 bytes, the key size of AES-128. The converter takes the key as hex but the
// IV as raw bytes.
const std::string kKey = "000102030405060708090A0B0C0D0E0F";
const std::string kIv = "f0e0d0c0b0a090807060504030201000";
const std::string kAes = "openssl enc -aes-128-cbc -a -A -K " + kKey + " -iv " + kIv;

// What a shell command prints.
std::string Shell(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  // An int keeps EOF apart from the byte 0xFF, which binary digests may contain.
  for (int c = 0; (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
  return output;
}

TEST(CryptoTest, DigestsAgreeWithOpenssl) {
  EXPECT_EQ(CryptoExtensions::ToMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  // With -r the digest comes first; the 32 characters cut off the file name after it.
  EXPECT_EQ(CryptoExtensions::ToMD5("größe"), Shell("printf größe | openssl md5 -r").substr(0, 32));
  EXPECT_EQ(Sha256("abc"), Shell("printf abc | openssl sha256 -binary"));
  EXPECT_EQ(CryptoExtensions::ToHMACSHA1("abc", "key"),
            Shell("printf abc | openssl sha1 -hmac key -binary | openssl base64 -A"));
  EXPECT_EQ(HmacSha256("abc", "key"), Shell("printf abc | openssl sha256 -hmac key -binary"));
  EXPECT_EQ(CryptoExtensions::ToHMACSHA1({}, {}), "+9sdGxiqbAgyS31ktx+3Y3BpDh0=");
  EXPECT_THAT(
      NewGuid(),
      testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(CryptoTest, Base64IsStrict) {
  // The lengths 0 to 4 go through each form of padding, and a line end after the text is accepted.
  for (const std::string bytes : {"", "a", "ab", "abc", "\xff\xfe\xfd\xfc"}) {
    EXPECT_EQ(DecodeBase64(EncodeBase64(bytes) + "\r\n"), bytes);
  }
  // Among these are missing padding, data after the padding, foreign characters, and a byte above
  // 127, which is negative where char is signed.
  for (const char* text : {"YQ", "YQ=a", "Y===", "YQ==YQ==", "Y*==", "YWJj----", "YWJ\x80"}) {
    EXPECT_THROW(DecodeBase64(text), FormatException) << text;
  }
}

TEST(CryptoTest, TheLineCipherAgreesWithOpenssl) {
  const RijndaelConverter cipher(kKey, RijndaelConverter::FromHexString(kIv));
  for (const std::string text :
       {"short", "exactly 16 bytes", " two blocks and a little more text "}) {
    // PKCS #7 padding, which openssl writes, is one valid choice of ISO 10126 filler.
    EXPECT_EQ(cipher.Decrypt(Shell("printf '" + text + "' | " + kAes)), text);
    // The filler bytes are random, so openssl must leave the padding on instead of checking it as
    // PKCS #7. The last byte holds its length: "short" fills 16 bytes with a last byte of 11, and
    // 16 - 11 = 5.
    const std::string padded = Shell("echo " + cipher.Encrypt(text) + " | " + kAes + " -d -nopad");
    // Calling back() on an empty string would be undefined.
    ASSERT_FALSE(padded.empty());
    EXPECT_EQ(padded.substr(0, padded.size() - padded.back()), text);
  }
  // Key and IV are the same; the random filler makes the results differ.
  EXPECT_NE(cipher.Encrypt("a"), cipher.Encrypt("a"));
  EXPECT_EQ(cipher.Encrypt(" \t"), "");
  EXPECT_EQ(cipher.Decrypt(""), "");
  // Three bytes are not a whole block.
  EXPECT_THROW(cipher.Decrypt("YWJj"), CryptographicException);
  // Unpadded, the last byte is 's', 115, which is no possible padding length in a block of 16.
  EXPECT_THROW(cipher.Decrypt(Shell("printf 'exactly 16 bytes' | " + kAes + " -nopad")),
               CryptographicException);
  EXPECT_THROW(RijndaelConverter("00", std::string(16, 'v')), CryptographicException);
  EXPECT_THROW(RijndaelConverter(kKey, "short"), CryptographicException);
  EXPECT_THROW(RijndaelConverter::FromHexString("0g"), FormatException);
}

TEST(CryptoTest, CompressedTextAgreesWithGzipAndDistrustsItsPrefix) {
  // The first four bytes hold the length of the text; after them comes an ordinary gzip stream.
  EXPECT_EQ(
      Shell("echo " + CompressUtils::CompressGzip("hello") + " | base64 -d | tail -c +5 | gzip -d"),
      "hello");
  for (const std::string& text : {std::string(), std::string(200'000, 'x') + "end"}) {
    EXPECT_EQ(CompressUtils::DecompressGzip(CompressUtils::CompressGzip(text)), text);
  }

  const std::string stream = Shell("printf hello | gzip");
  const auto decompress = [](const char* prefix, const std::string& body) {
    return CompressUtils::DecompressGzip(
        EncodeBase64(RijndaelConverter::FromHexString(prefix) + body));
  };
  // The length is little-endian, so "05000000" means 5. A smaller one cuts the text short; a
  // larger one, or one with the top bit set, is refused.
  EXPECT_EQ(decompress("05000000", stream), "hello");
  EXPECT_EQ(decompress("02000000", stream), "he");
  for (const char* prefix : {"06000000", "ffffff7f", "ffffffff"}) {
    EXPECT_THROW(decompress(prefix, stream), InvalidDataException) << prefix;
  }
  // Twelve bytes are the gzip header of ten and two bytes of data, so the stream breaks off.
  EXPECT_THROW(decompress("05000000", stream.substr(0, 12)), InvalidDataException);
  EXPECT_THROW(decompress("05000000", "not gzip"), InvalidDataException);
  EXPECT_THROW(decompress("05", ""), InvalidDataException);
}

}  // namespace
}  // namespace duovex::framework
