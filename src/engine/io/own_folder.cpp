#include "engine/io/own_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "support/player_account.h"

namespace duovex::engine {
namespace {

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

std::string FaultOf(const struct stat& status) {
  if (S_ISLNK(status.st_mode)) return "it is a link";
  if (!S_ISDIR(status.st_mode)) return "it is not a folder";
  if (status.st_uid != support::PlayerAccount()) return "it belongs to another user";
  if (status.st_mode & kWritableByOthers) return "other users can write to it";
  return {};
}

}  // namespace

std::string FaultOfOwnFolder(const std::filesystem::path& folder) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) return std::strerror(errno);
  return FaultOf(status);
}

std::string FaultOfOpenFolder(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return std::strerror(errno);
  return FaultOf(status);
}

std::string FaultOfFolderAbove(const std::filesystem::path& above) {
  struct stat status {};
  if (stat(above.empty() ? "." : above.c_str(), &status) != 0) return std::strerror(errno);
  if (status.st_uid != support::PlayerAccount() && status.st_uid != 0)
    return "it belongs to another user";
  if ((status.st_mode & kWritableByOthers) && !(status.st_mode & S_ISVTX))
    return "other users can write to it";
  return {};
}

}  // namespace duovex::engine
