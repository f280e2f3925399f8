#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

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

ReadableFile::ReadableFile(const std::filesystem::path& path, std::uintmax_t limit, Links links)
    : limit_(limit) {
  const int file = open(
      path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refused ? O_NOFOLLOW : 0));
  if (file < 0) {
    // ELOOP: the path is a link. ENXIO: a socket, or a pipe with nobody writing.
    failure_ = errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing
               : errno == ELOOP || errno == ENXIO  ? ReadFailure::Refused
                                                   : ReadFailure::Failed;
    return;
  }
  struct stat status {};
  if (fstat(file, &status) != 0) {
    failure_ = ReadFailure::Failed;
  } else if (!S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > limit) {
    failure_ = ReadFailure::Refused;
  } else {
    descriptor_ = file;
    size_ = static_cast<std::uintmax_t>(status.st_size);
    return;
  }
  close(file);
}

ReadableFile::~ReadableFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool ReadableFile::ReadExactly(std::span<char> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = read(descriptor_, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) failure_ = ReadFailure::Failed;
    if (count <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
  return true;
}

std::optional<std::string> ReadableFile::ReadRest() {
  std::string content;
  // One byte over the size, to see the end without a second read when the file stays as it was.
  content.resize(static_cast<std::size_t>(std::min(size_, limit_) + 1));
  std::size_t filled = 0;
  while (true) {
    if (filled == content.size()) {
      if (content.size() > limit_) {
        failure_ = ReadFailure::Refused;
        return std::nullopt;
      }
      content.resize(std::min<std::uintmax_t>(content.size() * 2, limit_ + 1));
    }
    const ssize_t count = read(descriptor_, content.data() + filled, content.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      failure_ = ReadFailure::Failed;
      return std::nullopt;
    }
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  content.resize(filled);
  return content;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t limit,
                                    ReadFailure* failure, Links links) {
  ReadableFile file(path, limit, links);
  std::optional<std::string> content = file ? file.ReadRest() : std::nullopt;
  if (!content && failure) *failure = file.Failure();
  return content;
}

std::filesystem::path DamagedNameFor(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path spare;
  int number = 0;
  do {
    spare = path.string() + ".damaged-" + std::to_string(++number);
  } while (std::filesystem::exists(std::filesystem::symlink_status(spare, error)));
  return spare;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path) {
  std::filesystem::path spare = DamagedNameFor(path);
  if (std::rename(path.c_str(), spare.c_str()) != 0) return std::nullopt;
  return spare;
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
