/*
 * Prefaults a range of memory from a thread whose handle joins it on destruction.
 */
#include "engine/core/pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "support/elsewhere.h"

namespace duovex::engine {

std::jthread MapPagesAhead(const void* begin, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // madvise needs a start on a page boundary, so it is rounded down: with pages of 4096 bytes,
  // 10000 becomes 8192.
  const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(begin) + bytes;
  return std::jthread(support::Elsewhere(
      [first, end] { madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE); }));
}

}  // namespace duovex::engine
