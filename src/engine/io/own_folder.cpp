#include "engine/io/own_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <utility>

#include "engine/core/console.h"
#include "support/descriptor.h"
#include "support/held_folders.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;
using support::Descriptor;

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

std::string FaultOf(const struct stat& status, unsigned owner) {
  if (S_ISLNK(status.st_mode)) return "it is a link";
  if (!S_ISDIR(status.st_mode)) return "it is not a folder";
  if (status.st_uid != owner) return "it belongs to another user";
  if (status.st_mode & kWritableByOthers) return "other users can write to it";
  return {};
}

std::string FaultAbove(const struct stat& status, unsigned owner) {
  if (status.st_uid != owner && status.st_uid != 0) return "it belongs to another user";
  if ((status.st_mode & kWritableByOthers) && !(status.st_mode & S_ISVTX))
    return "other users can write to it";
  return {};
}

OpenedFolder Failed(fs::path failing = {}) {
  return {.fault = std::strerror(errno), .failing = std::move(failing), .failed = true};
}

// Opens `folder` after checking it and each folder above it. The links on the way are resolved
// first (~/.local may well be one); the folders that they lead to are then opened one at a time,
// following no link, so that nothing swapped in meanwhile is passed through.
OpenedFolder OpenAbove(const fs::path& folder, unsigned owner, Descriptor& opened) {
  std::error_code error;
  const fs::path resolved = fs::canonical(folder.empty() ? "." : folder, error);
  if (error) return {.fault = error.message(), .failing = folder, .failed = true};
  opened.Reset(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  fs::path walked = "/";
  for (auto name = std::next(resolved.begin());; ++name) {
    struct stat status {};
    if (opened.Get() < 0 || fstat(opened.Get(), &status) != 0) return Failed(walked);
    if (std::string fault = FaultAbove(status, owner); !fault.empty())
      return {.fault = std::move(fault), .failing = walked};
    if (name == resolved.end()) return {};
    walked /= *name;
    opened.Reset(
        openat(opened.Get(), name->c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
}

OpenedFolder Open(const fs::path& folder, unsigned owner, support::Links links,
                  Descriptor& opened) {
  Descriptor above;
  if (OpenedFolder refused = OpenAbove(folder.parent_path(), owner, above); !refused.fault.empty())
    return refused;
  const std::string name = folder.filename().string();
  struct stat status {};
  if (fstatat(above.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT || (mkdirat(above.Get(), name.c_str(), 0700) != 0 && errno != EEXIST))
      return Failed();
  } else if (S_ISLNK(status.st_mode)) {
    // The player may keep the folder elsewhere, such as in a synced folder, and link it here.
    if (links == support::Links::Refused || status.st_uid != owner)
      return {.fault = "it is a link"};
    std::error_code error;
    const fs::path target = fs::canonical(folder, error);
    if (error) return {.fault = "it is a link that leads nowhere"};
    OpenedFolder there = Open(target, owner, support::Links::Refused, opened);
    if (there.failing.empty()) there.failing = target;
    return there;
  }
  opened.Reset(openat(above.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (opened.Get() >= 0) return {};
  if (errno == ENOTDIR) return {.fault = "it is not a folder"};
  if (errno == ELOOP) return {.fault = "it is a link"};
  return Failed();
}

// The player's own folder is narrowed to its owner, whatever made it open.
void Narrow(int descriptor, unsigned owner) {
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && status.st_uid == owner && (status.st_mode & 077))
    fchmod(descriptor, status.st_mode & S_IRWXU);
}

// What another account put inside while the folder was open to it would otherwise stand in the
// way for ever. Its files are set aside by whoever reads them.
void SetAsideOthersFolders(const fs::path& folder, unsigned owner) {
  std::error_code error;
  for (const support::FolderEntry& entry : support::EntriesOf(folder, error)) {
    if (!S_ISDIR(entry.status.st_mode) || entry.status.st_uid == owner) continue;
    const fs::path path = folder / entry.name;
    const auto spare = support::SetAside(path);
    Console::LogWarning(path.string() + " belongs to another user; " +
                        (spare ? "it is kept as " + spare->string() : "it cannot be moved") + ".");
  }
}

}  // namespace

std::string FaultOfOwnFolder(const fs::path& folder) {
  struct stat status {};
  if (!support::StatusOf(folder, status)) return std::strerror(errno);
  return FaultOf(status, support::PlayerAccount());
}

std::string FaultOfOpenFolder(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return std::strerror(errno);
  return FaultOf(status, support::PlayerAccount());
}

std::string OpenedFolder::Reason() const {
  return failing.empty() ? fault : failing.string() + ": " + fault;
}

OpenedFolder OpenOwnFolder(support::HeldFolders& folders, const fs::path& folder,
                           support::Links links) {
  const unsigned owner = folders.Owner();
  std::error_code ignored;  // A folder that cannot be made fails its check.
  support::MakeFolders(folder.parent_path(), ignored);
  Descriptor opened;
  OpenedFolder result = Open(folder.lexically_normal(), owner, links, opened);
  if (!result.fault.empty()) return result;
  Narrow(opened.Get(), owner);
  if (std::string fault = FaultOfOpenFolder(opened.Get()); !fault.empty())
    return {.fault = std::move(fault), .failing = result.failing};
  result.descriptor = opened.Get();
  folders.Hold(folder, opened.Release());
  SetAsideOthersFolders(folder, owner);
  return result;
}

}  // namespace duovex::engine
