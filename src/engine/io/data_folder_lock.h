#pragma once

#include <filesystem>

namespace duovex::engine {

// Makes the data folder and keeps other instances out of it, then clears what a killed run left
// half written, and leaves it to its owner alone unless it is a link. Throws std::runtime_error
// when another instance is there already. A folder that cannot be made is only logged: the game
// then runs without saving.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace duovex::engine
