/*
 * Checks MapPagesAhead against the kernel's own account of which pages are in memory. One test
 * counts resident pages before and after the call; the other hands it a range that is already
 * unmapped. Both join what the call returns, so its work is over before the test goes on.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/pages.h"

namespace duovex::engine {
namespace {

constexpr std::size_t kBytes = 4 << 20;

std::size_t PagesInMemory(void* begin, std::size_t bytes) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // Rounded up, since mincore writes one entry for each page, a partial last one included.
  std::vector<unsigned char> resident((bytes + page - 1) / page);
  if (mincore(begin, bytes, resident.data()) != 0) return 0;
  std::size_t count = 0;
  // Only the lowest bit of an entry says that the page is resident.
  for (const unsigned char flags : resident) count += flags & 1;
  return count;
}

TEST(Pages, NewMemoryIsMappedAheadWithItsBytesUnchanged) {
  void* memory = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  auto* bytes = static_cast<unsigned char*>(memory);
  std::memset(bytes + 100, 7, 10);
  ASSERT_LT(PagesInMemory(memory, kBytes), 8u);

  // The start lies 100 bytes into the first page, yet that page must be counted too.
  MapPagesAhead(bytes + 100, kBytes - 100).join();
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  EXPECT_EQ(PagesInMemory(memory, kBytes), kBytes / page);
  EXPECT_EQ(bytes[100], 7);
  EXPECT_EQ(bytes[110], 0);
  munmap(memory, kBytes);
}

TEST(Pages, MemoryFreedMeanwhileDoesNoHarm) {
  void* memory = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  munmap(memory, kBytes);
  MapPagesAhead(memory, kBytes).join();
}

}  // namespace
}  // namespace duovex::engine
