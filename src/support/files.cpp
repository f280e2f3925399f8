#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace duovex::support {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) content.remove_prefix(written);
  }
  return {};
}

// A new file at the name, never one that was there: what is in the way is removed, unless it is a
// folder. The name is tried twice only, so a name that is planted again fails the write.
int CreateNew(const std::filesystem::path& path) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int file = open(path.c_str(), kFlags, 0600);
  if (file < 0 && errno == EEXIST && unlink(path.c_str()) == 0)
    file = open(path.c_str(), kFlags, 0600);
  return file;
}

// The plain file at the name, made if missing. A link is not followed and a pipe not waited on.
int OpenForAdding(const std::filesystem::path& path) {
  const int file =
      open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat status {};
  if (file < 0 || (fstat(file, &status) == 0 && S_ISREG(status.st_mode))) return file;
  close(file);
  errno = EINVAL;
  return -1;
}

std::error_code Write(int file, std::string_view content, Durability durability) {
  if (file < 0) return LastError();
  std::error_code error = WriteAll(file, content);
  if (!error && durability == Durability::Synced && fsync(file) != 0) error = LastError();
  if (close(file) != 0 && !error) error = LastError();
  return error;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string content;
  char buffer[16384];
  ssize_t count = 0;
  while ((count = read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
    if (count > 0) content.append(buffer, count);
  }
  close(file);
  if (count < 0) return std::nullopt;
  return content;
}

std::filesystem::path TemporaryPathOf(const std::filesystem::path& path) {
  return path.string() + ".tmp";
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                    Durability durability) {
  std::error_code error = WriteTemporaryCopy(path, content, durability);
  if (!error) error = MoveCopyIntoPlace(path);
  if (error) unlink(TemporaryPathOf(path).c_str());
  if (!error && durability == Durability::Synced) error = SyncFolderOf(path);
  return error;
}

std::error_code WriteTemporaryCopy(const std::filesystem::path& path, std::string_view content,
                                   Durability durability) {
  const auto temporary = TemporaryPathOf(path);
  const std::error_code error = Write(CreateNew(temporary), content, durability);
  if (error) unlink(temporary.c_str());
  return error;
}

std::error_code MoveCopyIntoPlace(const std::filesystem::path& path) {
  if (std::rename(TemporaryPathOf(path).c_str(), path.c_str()) != 0) return LastError();
  return {};
}

std::error_code SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  const int folder =
      open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return LastError();
  // EINVAL: the file system has no way to sync a folder, and nothing more can be done.
  std::error_code error = fsync(folder) != 0 && errno != EINVAL ? LastError() : std::error_code();
  close(folder);
  return error;
}

std::error_code AppendToFile(const std::filesystem::path& path, std::string_view content,
                             Durability durability) {
  return Write(OpenForAdding(path), content, durability);
}

bool MakeFolders(const std::filesystem::path& folder, std::error_code& error) {
  error.clear();
  // A loose umask cannot widen 0700; only one that takes the owner's own rights could narrow it.
  bool made = mkdir(folder.c_str(), 0700) == 0;
  if (!made && errno == ENOENT && folder.has_relative_path()) {
    MakeFolders(folder.parent_path(), error);
    if (error) return false;
    made = mkdir(folder.c_str(), 0700) == 0;
  }
  if (made) return true;
  struct stat status {};
  if (errno != EEXIST || stat(folder.c_str(), &status) != 0) {
    error = LastError();
  } else if (!S_ISDIR(status.st_mode)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  return false;
}

void RemoveTemporaries(const std::filesystem::path& folder, std::string_view spared) {
  const std::string_view ending = ".tmp";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(ending)) continue;
    const auto type = entry.symlink_status(error).type();
    const bool kept =
        !spared.empty() && name.ends_with(spared) && type == std::filesystem::file_type::regular;
    if (!kept && type != std::filesystem::file_type::directory) unlink(entry.path().c_str());
  }
}

}  // namespace duovex::support
