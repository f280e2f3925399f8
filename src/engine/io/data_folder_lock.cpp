#include "engine/io/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/console.h"
#include "engine/io/own_folder.h"
#include "support/files.h"
#include "support/player_account.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const std::string& message) {
  Console::LogError(message);
  throw std::runtime_error(message);
}

// The player's own folder is narrowed to its owner, whatever made it open.
void Narrow(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && status.st_uid == support::PlayerAccount())
    fchmod(descriptor, status.st_mode & S_IRWXU);
}

// What a killed run left half written, here and in each subfolder that is the player's alone.
void Sweep(const fs::path& folder) {
  // The copy of a signature is left to its file's next load, which finishes the write it belongs
  // to, if any.
  support::RemoveTemporaries(folder, ".signature.tmp");
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (FaultOfOwnFolder(entry.path()).empty()) support::RemoveTemporaries(entry.path());
  }
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
  const auto refuse = [&](const std::string& fault) {
    Refuse("The data folder " + folder.string() + " cannot be used: " + fault + ".");
  };
  std::error_code ignored;  // A folder that cannot be made is not opened below.
  const fs::path above = folder.parent_path();
  support::MakeFolders(above, ignored);
  if (const std::string fault = FaultOfFolderAbove(above);
      !fault.empty() && fs::exists(above, ignored))
    refuse(above.string() + ": " + fault);
  support::MakeFolders(folder, ignored);
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor_ < 0) {
    const std::string reason = std::strerror(errno);
    // A link may lead to another's folder; anything else in the folder's place only keeps the
    // game from saving.
    if (fs::is_symlink(fs::symlink_status(folder, ignored))) refuse("it is a link");
    Console::LogError("Nothing can be saved in " + folder.string() + ": " + reason);
    return;
  }
  Narrow(descriptor_);
  if (const std::string fault = FaultOfOpenFolder(descriptor_); !fault.empty()) {
    close(std::exchange(descriptor_, -1));
    refuse(fault);
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error("Another instance is already using " + folder.string() + ".");
  }
  // No other instance writes here now.
  Sweep(folder);
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace duovex::engine
