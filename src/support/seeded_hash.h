#pragma once

#include <cstdint>
#include <string_view>

namespace duovex::support {

// A keyed hash whose key is drawn at random once for each process, so that nobody outside can
// choose texts that share a hash. For indexes that outside data fills. Any thread may call.
std::uint64_t SeededHash(std::string_view bytes);

}  // namespace duovex::support
