/*
 * Compares the descriptors still free under the process's soft limit with what a session needs,
 * and throws when they are too few.
 */
#include "engine/core/open_files.h"

#include <sys/resource.h>

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace duovex::engine {
namespace {

// The descriptors in use below `limit`, which only those can take from.
rlim_t OpenBelow(rlim_t limit) {
  rlim_t open = 0;
  std::error_code error;
  // If the folder cannot be opened, the loop has no entries and the count is 0, so the whole limit
  // passes for room. Otherwise the count includes the descriptor that the listing itself holds.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string name = entry.path().filename().string();
    rlim_t descriptor = 0;
    const auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), descriptor);
    if (fault == std::errc() && end == name.data() + name.size() && descriptor < limit) ++open;
  }
  return open;
}

}  // namespace

void RequireRoomForOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  const rlim_t open = OpenBelow(limit.rlim_cur);
  // The type is unsigned, so a plain subtraction could wrap to a huge room. With a limit of 256
  // and 200 open, the room is 56, short of 64, and the start is refused.
  const rlim_t room = limit.rlim_cur > open ? limit.rlim_cur - open : 0;
  if (room >= kFilesOpenedAtOnce) return;
  throw std::runtime_error("it may open only " + std::to_string(room) +
                           " more files at once and needs " + std::to_string(kFilesOpenedAtOnce) +
                           ". Raise the limit on open files (ulimit -n) and start it again.");
}

}  // namespace duovex::engine
