/*
 * Keeps at most one folder closed for the whole process. A write holds the lock shared through
 * both the check and its callback, so closing, which takes it exclusively, waits for writes under
 * way. A callback must not call back in here, as it would lock the same mutex again.
 */
#include "support/closed_folders.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

namespace duovex::support {
namespace {

struct Closed {
  std::filesystem::path folder;
  std::vector<std::string> spared;
};

struct ClosedFolders {
  // Writes hold it shared for as long as they change the folder.
  std::shared_mutex mutex;
  std::optional<Closed> closed;
};

ClosedFolders& TheClosed() {
  static ClosedFolders closed;
  return closed;
}

bool Refuses(const Closed& closed, const std::filesystem::path& path) {
  const std::filesystem::path inside = path.lexically_normal().lexically_relative(closed.folder);
  // Outside the folder the result is empty or starts with "..", while the folder itself gives "."
  // and is refused.
  if (inside.empty() || *inside.begin() == "..") return false;
  // Only the first name below the folder counts: sparing "a" frees a/b but not c/a.
  return std::ranges::count(closed.spared, inside.begin()->string()) == 0;
}

}  // namespace

void CloseFolder(const std::filesystem::path& folder, std::vector<std::string> spared) {
  ClosedFolders& closed = TheClosed();
  const std::unique_lock lock(closed.mutex);
  closed.closed = Closed{folder.lexically_normal(), std::move(spared)};
}

void ReopenFolders() {
  ClosedFolders& closed = TheClosed();
  const std::unique_lock lock(closed.mutex);
  closed.closed.reset();
}

std::error_code WriteUnlessClosed(const std::filesystem::path& path,
                                  const std::function<std::error_code()>& write) {
  ClosedFolders& closed = TheClosed();
  const std::shared_lock lock(closed.mutex);
  if (closed.closed && Refuses(*closed.closed, path))
    return std::make_error_code(std::errc::operation_canceled);
  return write();
}

}  // namespace duovex::support
