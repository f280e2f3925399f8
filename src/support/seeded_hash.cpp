#include "support/seeded_hash.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace duovex::support {
namespace {

using Key = std::array<unsigned char, crypto_shorthash_KEYBYTES>;

// Drawn from the kernel's random source, which libsodium waits on rather than fail.
const Key& ProcessKey() {
  static const Key key = [] {
    if (sodium_init() < 0) throw std::runtime_error("The keyed hash cannot start.");
    Key bytes;
    crypto_shorthash_keygen(bytes.data());
    return bytes;
  }();
  return key;
}

}  // namespace

// SipHash-2-4, which needs no configuration and cannot fail.
std::uint64_t SeededHash(std::string_view bytes) {
  unsigned char digest[crypto_shorthash_BYTES];
  crypto_shorthash(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                   ProcessKey().data());
  std::uint64_t hash;
  static_assert(sizeof hash == sizeof digest);
  std::memcpy(&hash, digest, sizeof hash);
  return hash;
}

}  // namespace duovex::support
