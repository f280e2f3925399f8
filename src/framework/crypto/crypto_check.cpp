#include "framework/crypto/crypto_check.h"

#include <openssl/conf.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fmt/format.h>

#include "support/text.h"

namespace duovex::framework {
namespace {

// What the game uses and OpenSSL does not offer; empty when it offers all.
std::string Missing() {
  unsigned char byte = 0;
  if (RAND_bytes(&byte, 1) != 1) return "random bytes";
  for (const char* name : {"MD5", "SHA1", "SHA256"}) {
    EVP_MD* digest = EVP_MD_fetch(nullptr, name, nullptr);
    EVP_MD_free(digest);
    if (!digest) return fmt::format("{} digests", name);
  }
  EVP_MAC* keyed = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  EVP_MAC_free(keyed);
  if (!keyed) return "keyed digests";
  for (const char* name : {"AES-128-CBC", "AES-192-CBC", "AES-256-CBC"}) {
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
    EVP_CIPHER_free(cipher);
    if (!cipher) return fmt::format("the cipher {}", name);
  }
  return "";
}

// The file OpenSSL read its configuration from: the one OPENSSL_CONF names, or the system's. A
// name from the environment may hold a line break of its own, which is shown escaped.
std::string ConfigurationFile() {
  char* file = CONF_get1_default_config_file();
  std::string name = support::LogLine(file ? file : "openssl.cnf");
  OPENSSL_free(file);
  return name;
}

}  // namespace

std::string CryptoFault() {
  const std::string missing = Missing();
  ERR_clear_error();
  if (missing.empty()) return "";
  return fmt::format(
      "Duovex cannot run: the OpenSSL library gives it no {}.\n"
      "OpenSSL's configuration, {}, may load only some of its algorithms,\n"
      "or include a file that is missing. Mend it, or set OPENSSL_CONF to one that works,\n"
      "and start the game again.",
      missing, ConfigurationFile());
}

}  // namespace duovex::framework
