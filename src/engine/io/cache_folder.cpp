#include "engine/io/cache_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/console.h"
#include "support/files.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

// Why the game's own folder is not the player's alone; empty when it is.
std::string FaultOfOwn(const fs::path& folder) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) return std::strerror(errno);
  if (S_ISLNK(status.st_mode)) return "it is a link";
  if (!S_ISDIR(status.st_mode)) return "it is not a folder";
  if (status.st_uid != geteuid()) return "it belongs to another user";
  if (status.st_mode & kWritableByOthers) return "other users can write to it";
  return {};
}

// The folder that holds it may be shared, like /tmp, as long as others cannot move what is not
// theirs.
std::string FaultOfAbove(const fs::path& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return std::strerror(errno);
  if (status.st_uid != geteuid() && status.st_uid != 0) return "it belongs to another user";
  if ((status.st_mode & kWritableByOthers) && !(status.st_mode & S_ISVTX))
    return "other users can write to it";
  return {};
}

// The first folder that fails its check, and why. Each is made, if missing, only once the one
// that holds it has passed.
std::pair<fs::path, std::string> FirstFault(const fs::path& folder) {
  std::error_code ignored;  // A folder that cannot be made fails its check.
  const fs::path above = folder.parent_path();
  support::MakeFolders(above, ignored);
  if (std::string fault = FaultOfAbove(above); !fault.empty()) return {above, fault};
  for (const fs::path& own : {folder, folder / kPicturesFolder}) {
    support::MakeFolders(own, ignored);
    if (std::string fault = FaultOfOwn(own); !fault.empty()) return {own, fault};
  }
  return {};
}

}  // namespace

fs::path UsableCacheFolder(const fs::path& folder) {
  if (folder.empty()) return folder;
  if (const auto [checked, fault] = FirstFault(folder); !fault.empty()) {
    Console::LogWarning("The game runs without its cache: " + checked.string() + ": " + fault +
                        ".");
    return {};
  }
  support::RemoveTemporaries(folder);
  support::RemoveTemporaries(folder / kPicturesFolder);
  return folder;
}

}  // namespace duovex::engine
