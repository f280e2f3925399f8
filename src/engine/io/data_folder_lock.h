#pragma once

#include <filesystem>

namespace duovex::engine {

// Makes the data folder and keeps other instances out of it, then clears what a killed run left
// half written there and in its subfolders. The folder must be the player's alone (see
// own_folder.h); the player's own that others could write to is narrowed first. Throws
// std::runtime_error, with a message that names the folder, when it is not the player's alone or
// another instance is there already. A folder that cannot be made is only logged: the game then
// runs without saving.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace duovex::engine
