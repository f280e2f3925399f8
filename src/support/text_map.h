#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "support/seeded_hash.h"

namespace duovex::support {

// Texts hashed under the process's secret key, and looked up by any view of a text. Not noexcept,
// so that the map keeps each key's hash rather than hashing it again as it grows or is copied.
struct SeededTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return SeededHash(text); }
};

// A map by text in no particular order, for many keys that outside data may have chosen.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, SeededTextHash, std::equal_to<>>;

}  // namespace duovex::support
