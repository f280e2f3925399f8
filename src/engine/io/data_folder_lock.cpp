#include "engine/io/data_folder_lock.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/console.h"
#include "engine/io/own_folder.h"
#include "support/files.h"
#include "support/held_folders.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const std::string& message) {
  Console::LogError(message);
  throw std::runtime_error(message);
}

// Why nothing could be kept there although it opened: its owner may not list or enter it, or may
// not write to it, or its mount is read-only. The owner's rights are what count, so that a player
// running as root is told what anyone else would be.
std::string FaultOfAccess(int descriptor) {
  struct statvfs mount {};
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return std::strerror(errno);
  if ((status.st_mode & (S_IRUSR | S_IXUSR)) != (S_IRUSR | S_IXUSR)) return std::strerror(EACCES);
  if (!(status.st_mode & S_IWUSR) ||
      (fstatvfs(descriptor, &mount) == 0 && (mount.f_flag & ST_RDONLY)))
    return "it is read-only";
  return {};
}

// What a killed run left half written, here and in each subfolder that is the player's alone.
void Sweep(const fs::path& folder) {
  // The copy of a signature is left to its file's next load, which finishes the write it belongs
  // to, if any.
  support::RemoveTemporaries(folder, ".signature.tmp");
  std::error_code error;
  for (const support::FolderEntry& entry : support::EntriesOf(folder, error)) {
    if (FaultOfOwnFolder(folder / entry.name).empty())
      support::RemoveTemporaries(folder / entry.name);
  }
}

}  // namespace

DataFolderLock::DataFolderLock(support::HeldFolders& folders, const fs::path& folder) {
  const auto refuse = [&](const std::string& fault) {
    Refuse("The data folder " + folder.string() + " cannot be used: " + fault + ".");
  };
  // A game that could keep nothing would lose the whole session without a word, so a folder that
  // the system fails to open stops the start as one that fails the rule does.
  const OpenedFolder opened = OpenOwnFolder(folders, folder, support::Links::Followed);
  if (!opened.fault.empty()) refuse(opened.Reason());
  OpenedFolder access = opened;
  access.fault = FaultOfAccess(opened.descriptor);
  if (!access.fault.empty()) refuse(access.Reason());
  if (flock(opened.descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    throw std::runtime_error("Another instance is already using " + folder.string() + ".");
  // No other instance writes here now.
  Sweep(folder);
}

}  // namespace duovex::engine
