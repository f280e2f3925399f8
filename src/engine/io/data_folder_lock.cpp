#include "engine/io/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/console.h"
#include "support/files.h"

namespace duovex::engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  support::MakeFolders(folder, ignored);
  // A link in the folder's place is the player's own choice, or another's trap: either way, what it
  // points to is not the game's to narrow.
  const bool linked = std::filesystem::is_symlink(folder, ignored);
  descriptor_ =
      open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (linked ? 0 : O_NOFOLLOW));
  if (descriptor_ < 0) {
    Console::LogError("Nothing can be saved in " + folder.string() + ": " + std::strerror(errno));
    return;
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error("Another instance is already using " + folder.string() + ".");
  }
  struct stat status {};
  if (linked) {
    Console::LogWarning("The data folder " + folder.string() +
                        " is a link; its mode is left as is.");
  } else if (fstat(descriptor_, &status) == 0) {
    fchmod(descriptor_, status.st_mode & S_IRWXU);
  }
  // No other instance writes here now. The copy of a signature is left to its file's next load,
  // which finishes the write it belongs to, if any.
  support::RemoveTemporaries(folder, ".signature.tmp");
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace duovex::engine
