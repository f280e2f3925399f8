#include "engine/io/data_folder_lock.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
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

// Whether nothing could be saved there: the mount is read-only, or its owner may not write.
bool IsReadOnly(int descriptor) {
  struct statvfs mount {};
  struct stat status {};
  return (fstatvfs(descriptor, &mount) == 0 && (mount.f_flag & ST_RDONLY)) ||
         (fstat(descriptor, &status) == 0 && !(status.st_mode & S_IWUSR));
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
  const OpenedFolder opened = OpenOwnFolder(folders, folder, support::Links::Followed);
  if (opened.failed) {
    // Nothing below the folder is reached by name meanwhile.
    folders.Hold(folder, -1);
    Console::LogError("Nothing can be saved in " + folder.string() + ": " + opened.Reason());
    return;
  }
  if (!opened.fault.empty()) refuse(opened.Reason());
  if (IsReadOnly(opened.descriptor)) refuse("it is read-only");
  if (flock(opened.descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    throw std::runtime_error("Another instance is already using " + folder.string() + ".");
  // No other instance writes here now.
  Sweep(folder);
}

}  // namespace duovex::engine
