#include "support/files.h"

#include <fcntl.h>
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

std::error_code Write(const std::filesystem::path& path, int mode, std::string_view content,
                      Durability durability) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0600);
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
  const std::error_code error = Write(temporary, O_TRUNC, content, durability);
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
  return Write(path, O_APPEND, content, durability);
}

}  // namespace duovex::support
