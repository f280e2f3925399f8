#pragma once

#include <filesystem>

namespace duovex::support {
class HeldFolders;
}

namespace duovex::engine {

// Makes the data folder, holds it open in `folders` and keeps other instances out of it, then
// clears what a killed run left half written there and in its subfolders. The folder must be the
// player's alone (see own_folder.h), and its owner must be able to list, enter and write to it;
// the player's own that others could write to is narrowed first, and the player's own link to
// such a folder is followed. Throws std::runtime_error, with a message that names the folder and
// the reason, when it fails, when the system fails to make or open it, or when another instance
// is there already.
class DataFolderLock {
 public:
  DataFolderLock(support::HeldFolders& folders, const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
};

}  // namespace duovex::engine
