#include "support/seeded_hash.h"

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace duovex::support {
namespace {

using Context = std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)>;

const std::array<unsigned char, 16>& ProcessKey() {
  static const auto key = [] {
    std::array<unsigned char, 16> bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
      throw std::runtime_error("No random bytes for the hash key.");
    return bytes;
  }();
  return key;
}

// SipHash, keyed once for each thread; later calls reuse the key.
Context NewContext() {
  const std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac(
      EVP_MAC_fetch(nullptr, "SIPHASH", nullptr), EVP_MAC_free);
  Context context(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr, EVP_MAC_CTX_free);
  std::size_t size = sizeof(std::uint64_t);
  const OSSL_PARAM params[] = {OSSL_PARAM_construct_size_t(OSSL_MAC_PARAM_SIZE, &size),
                               OSSL_PARAM_construct_end()};
  if (!context ||
      EVP_MAC_init(context.get(), ProcessKey().data(), ProcessKey().size(), params) != 1)
    throw std::runtime_error("The keyed hash is not available.");
  return context;
}

}  // namespace

std::uint64_t SeededHash(std::string_view bytes) {
  thread_local const Context context = NewContext();
  unsigned char digest[sizeof(std::uint64_t)];
  std::size_t length = 0;
  if (EVP_MAC_init(context.get(), nullptr, 0, nullptr) != 1 ||
      EVP_MAC_update(context.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                     bytes.size()) != 1 ||
      EVP_MAC_final(context.get(), digest, &length, sizeof digest) != 1) {
    throw std::runtime_error("The keyed hash failed.");
  }
  std::uint64_t hash;
  std::memcpy(&hash, digest, sizeof hash);
  return hash;
}

}  // namespace duovex::support
