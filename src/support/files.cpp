#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "support/closed_folders.h"
#include "support/player_account.h"

namespace duovex::support {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// A move that found something other than its copy at the temporary name.
class CopyCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "copy"; }
  std::string message(int) const override { return "another file took the copy's place"; }
};

std::error_code CopyReplaced() {
  static const CopyCategory category;
  return {1, category};
}

bool IsThePlayers(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_uid == PlayerAccount();
}

// Nothing but a plain file of the player's is a copy.
std::optional<CopyIdentity> IdentityAt(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !IsThePlayers(status)) return std::nullopt;
  return CopyIdentity{status.st_dev, status.st_ino};
}

bool Holds(const std::filesystem::path& path, const CopyIdentity& copy) {
  const auto found = IdentityAt(path);
  return found && found->device == copy.device && found->inode == copy.inode;
}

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

// The player's plain file at the name, made if missing. A link is not followed and a pipe not
// waited on.
int OpenForAdding(const std::filesystem::path& path) {
  const int file =
      open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat status {};
  if (file < 0 || (fstat(file, &status) == 0 && IsThePlayers(status))) return file;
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

constexpr std::string_view kDamaged = ".damaged-";

// The copies kept aside of the file, by their numbers.
std::vector<std::pair<std::uint64_t, std::filesystem::path>> DamagedCopiesOf(
    const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + std::string(kDamaged);
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  std::vector<std::pair<std::uint64_t, std::filesystem::path>> copies;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    // Wider numbers are no copies of ours.
    std::uint64_t number = 0;
    const auto [end, failure] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (failure == std::errc() && end == digits.data() + digits.size() && !digits.empty())
      copies.emplace_back(number, entry.path());
  }
  return copies;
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
  } else if (!S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > limit ||
             (links == Links::Refused && status.st_uid != PlayerAccount())) {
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

std::optional<std::filesystem::path> DamagedNameFor(const std::filesystem::path& path) {
  std::uint64_t highest = 0;
  for (const auto& [number, copy] : DamagedCopiesOf(path)) highest = std::max(highest, number);
  if (highest == std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
  return path.string() + std::string(kDamaged) + std::to_string(highest + 1);
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path) {
  auto spare = DamagedNameFor(path);
  if (!spare || std::rename(path.c_str(), spare->c_str()) != 0) return std::nullopt;
  RemoveOldDamagedCopies(path);
  return spare;
}

void RemoveOldDamagedCopies(const std::filesystem::path& path) {
  auto copies = DamagedCopiesOf(path);
  if (copies.size() <= kDamagedCopiesKept) return;
  std::ranges::sort(copies, std::greater{});
  std::error_code ignored;
  for (std::size_t i = kDamagedCopiesKept; i < copies.size(); ++i)
    std::filesystem::remove(copies[i].second, ignored);
}

std::filesystem::path TemporaryPathOf(const std::filesystem::path& path) {
  return path.string() + ".tmp";
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                    Durability durability) {
  CopyIdentity copy;
  std::error_code error = WriteTemporaryCopy(path, content, copy, durability);
  if (!error) error = MoveCopyIntoPlace(path, copy);
  if (error) unlink(TemporaryPathOf(path).c_str());
  if (!error && durability == Durability::Synced) error = SyncFolderOf(path);
  return error;
}

std::error_code WriteTemporaryCopy(const std::filesystem::path& path, std::string_view content,
                                   CopyIdentity& copy, Durability durability) {
  return WriteUnlessClosed(path, [&] {
    const auto temporary = TemporaryPathOf(path);
    const int file = CreateNew(temporary);
    struct stat status {};
    copy = file >= 0 && fstat(file, &status) == 0 ? CopyIdentity{status.st_dev, status.st_ino}
                                                  : CopyIdentity{};
    const std::error_code error = Write(file, content, durability);
    if (error) unlink(temporary.c_str());
    return error;
  });
}

// A name is swapped between the look and the rename only by a race, which the look after the rename
// catches: what went into place then is taken out again.
std::error_code MoveCopyIntoPlace(const std::filesystem::path& path, const CopyIdentity& copy) {
  return WriteUnlessClosed(path, [&] {
    const auto temporary = TemporaryPathOf(path);
    if (!Holds(temporary, copy)) {
      unlink(temporary.c_str());
      return CopyReplaced();
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return LastError();
    if (Holds(path, copy)) return std::error_code();
    unlink(path.c_str());
    return CopyReplaced();
  });
}

std::optional<CopyIdentity> CopyLeftFor(const std::filesystem::path& path) {
  return IdentityAt(TemporaryPathOf(path));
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
  return WriteUnlessClosed(path, [&] { return Write(OpenForAdding(path), content, durability); });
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
