#include "engine/io/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/console.h"

namespace duovex::engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    Console::LogError("Nothing can be saved in " + folder.string() + ": " + std::strerror(errno));
    return;
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error("Another instance is already using " + folder.string() + ".");
  }
  struct stat status {};
  if (fstat(descriptor_, &status) == 0) fchmod(descriptor_, status.st_mode & S_IRWXU);
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace duovex::engine
