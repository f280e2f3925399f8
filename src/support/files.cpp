#include "support/files.h"

#include <dirent.h>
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

#include "support/descriptor.h"
#include "support/held_folders.h"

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

// A name as the system reaches it: the open folder that holds it and the name within. A path below
// no held folder is reached by name, from the working folder.
struct Place {
  int folder = AT_FDCWD;
  std::string name;
  // Below a held folder: no link is followed there.
  bool held = false;
  // Set when a folder on the way cannot be opened; then nothing is to be reached.
  int error = 0;
  Descriptor opened;

  explicit operator bool() const { return error == 0; }
  // Fails with the error of the way there.
  int Fail() const {
    errno = error;
    return -1;
  }
};

constexpr int kWayDown = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

Place PlaceOf(const FolderUse& use, const std::filesystem::path& path) {
  Place place;
  std::vector<std::string> names;
  const auto* held = use.Folders() ? use.Folders()->Holding(path, names) : nullptr;
  if (!held) {
    place.name = path.string();
    return place;
  }
  place.held = true;
  place.name = names.empty() ? "." : std::move(names.back());
  if (held->descriptor < 0) {
    place.error = ENOENT;
    return place;
  }
  place.folder = held->descriptor;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    Descriptor next(openat(place.folder, names[i].c_str(), kWayDown));
    if (next.Get() < 0) {
      place.error = errno;
      return place;
    }
    place.opened = std::move(next);
    place.folder = place.opened.Get();
  }
  return place;
}

int NoFollow(const Place& place) { return place.held ? O_NOFOLLOW : 0; }

// Another name in the folder of `of`, such as a file's temporary or a damaged copy's.
Place Sibling(const Place& of, const std::filesystem::path& path) {
  Place sibling;
  sibling.folder = of.folder;
  sibling.held = of.held;
  sibling.error = of.error;
  sibling.name = of.held ? path.filename().string() : path.string();
  return sibling;
}

// The folder itself, open for listing and syncing.
Descriptor OpenFolder(const FolderUse& use, const std::filesystem::path& folder) {
  const Place place = PlaceOf(use, folder.empty() ? "." : folder);
  if (!place) return Descriptor(place.Fail());
  return Descriptor(openat(place.folder, place.name.c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC | NoFollow(place)));
}

bool WritesStopped(const FolderUse& use, const std::filesystem::path& path) {
  return use.Folders() && use.Folders()->Refuses(path);
}

// Runs `write` unless writes below a folder that holds `path` have been stopped.
std::error_code WriteUnlessStopped(const FolderUse& use, const std::filesystem::path& path,
                                   const std::function<std::error_code()>& write) {
  return WritesStopped(use, path) ? std::make_error_code(std::errc::operation_canceled) : write();
}

bool IsThePlayers(const struct stat& status, unsigned owner) {
  return S_ISREG(status.st_mode) && status.st_uid == owner;
}

unsigned OwnerOf(const FolderUse& use) {
  return use.Folders() ? use.Folders()->Owner() : geteuid();
}

// Nothing but a plain file of the player's is a copy.
std::optional<CopyIdentity> IdentityAt(const FolderUse& use, const Place& place) {
  struct stat status {};
  if (!place || fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      !IsThePlayers(status, OwnerOf(use)))
    return std::nullopt;
  return CopyIdentity{status.st_dev, status.st_ino};
}

bool Holds(const FolderUse& use, const Place& place, const CopyIdentity& copy) {
  const auto found = IdentityAt(use, place);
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
int CreateNew(const Place& place) {
  if (!place) return place.Fail();
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const char* name = place.name.c_str();
  int file = openat(place.folder, name, kFlags, 0600);
  if (file < 0 && errno == EEXIST && unlinkat(place.folder, name, 0) == 0)
    file = openat(place.folder, name, kFlags, 0600);
  return file;
}

// The player's plain file at the name, made if missing. A link is not followed and a pipe not
// waited on.
int OpenForAdding(const FolderUse& use, const Place& place) {
  if (!place) return place.Fail();
  const int file =
      openat(place.folder, place.name.c_str(),
             O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat status {};
  if (file < 0 || (fstat(file, &status) == 0 && IsThePlayers(status, OwnerOf(use)))) return file;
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

void Unlink(const Place& place) {
  if (place) unlinkat(place.folder, place.name.c_str(), 0);
}

// The names in an open folder.
std::vector<std::string> NamesIn(int folder, std::error_code& error) {
  std::vector<std::string> names;
  const int listed = folder < 0 ? -1 : dup(folder);
  DIR* listing = listed < 0 ? nullptr : fdopendir(listed);
  if (!listing) {
    error = LastError();
    if (listed >= 0) close(listed);
    return names;
  }
  errno = 0;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
    errno = 0;
  }
  if (errno != 0) error = LastError();
  closedir(listing);
  return names;
}

constexpr std::string_view kDamaged = ".damaged-";

// The copies kept aside of the file, by their numbers, with their names in its folder.
std::vector<std::pair<std::uint64_t, std::string>> DamagedCopiesOf(
    const FolderUse& use, const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + std::string(kDamaged);
  std::error_code error;
  std::vector<std::pair<std::uint64_t, std::string>> copies;
  for (std::string& name : NamesIn(OpenFolder(use, path.parent_path()).Get(), error)) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    // Wider numbers are no copies of ours.
    std::uint64_t number = 0;
    const auto [end, failure] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (failure == std::errc() && end == digits.data() + digits.size() && !digits.empty())
      copies.emplace_back(number, std::move(name));
  }
  return copies;
}

// With the last number taken, the newest copies each move to the next older one's name, the
// oldest of them giving way, so that the last is free for the newest once more. Each step leaves
// the numbers in the order of age, should the run stop there.
bool FreeLastNumber(const FolderUse& use, std::vector<std::pair<std::uint64_t, std::string>> copies,
                    const std::filesystem::path& folder) {
  if (WritesStopped(use, folder / copies.front().second)) return false;
  std::ranges::sort(copies, std::greater{});
  const std::size_t moved = std::min(copies.size(), kDamagedCopiesKept);
  if (RemoveFile(folder / copies[moved - 1].second)) return false;
  for (std::size_t i = moved - 1; i > 0; --i) {
    const Place from = PlaceOf(use, folder / copies[i - 1].second);
    const Place to = Sibling(from, folder / copies[i].second);
    if (!from || renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str()) != 0)
      return false;
  }
  return true;
}

std::optional<std::filesystem::path> FreeDamagedName(const FolderUse& use,
                                                     const std::filesystem::path& path) {
  constexpr std::uint64_t kLast = std::numeric_limits<std::uint64_t>::max();
  auto copies = DamagedCopiesOf(use, path);
  std::uint64_t highest = 0;
  for (const auto& [number, copy] : copies) highest = std::max(highest, number);
  if (highest == kLast && !FreeLastNumber(use, std::move(copies), path.parent_path()))
    return std::nullopt;
  return path.string() + std::string(kDamaged) +
         std::to_string(highest == kLast ? kLast : highest + 1);
}

// Removes what is at the place and, for a folder, all it holds, going down through descriptors.
std::error_code RemoveTree(const Place& place) {
  if (!place) return {place.error, std::generic_category()};
  const char* name = place.name.c_str();
  if (unlinkat(place.folder, name, 0) == 0 || errno == ENOENT) return {};
  if (errno != EISDIR && errno != EPERM) return LastError();
  Descriptor folder(openat(place.folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (folder.Get() < 0) return LastError();
  std::error_code error;
  for (std::string& inside : NamesIn(folder.Get(), error)) {
    Place below;
    below.folder = folder.Get();
    below.name = std::move(inside);
    if (const std::error_code failed = RemoveTree(below); failed && !error) error = failed;
  }
  if (error) return error;
  if (unlinkat(place.folder, name, AT_REMOVEDIR) != 0 && errno != ENOENT) return LastError();
  return {};
}

}  // namespace

ReadableFile::ReadableFile(const std::filesystem::path& path, std::uintmax_t limit, Links links)
    : limit_(limit) {
  const FolderUse use;
  const Place place = PlaceOf(use, path);
  const bool refuse_links = links == Links::Refused;
  const int file = place
                       ? openat(place.folder, place.name.c_str(),
                                O_RDONLY | O_NONBLOCK | O_CLOEXEC | (refuse_links ? O_NOFOLLOW : 0))
                       : place.Fail();
  if (file < 0) {
    // ELOOP: the path is a link. ENXIO: a socket, or a pipe with nobody writing.
    failure_ = errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing
               : errno == ELOOP || errno == ENXIO  ? ReadFailure::Refused
                                                   : ReadFailure::Failed;
    // Another account's file is damage whether or not the player may read it.
    struct stat status {};
    if (failure_ == ReadFailure::Failed && refuse_links && place &&
        fstatat(place.folder, place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        status.st_uid != OwnerOf(use))
      failure_ = ReadFailure::Refused;
    return;
  }
  struct stat status {};
  if (fstat(file, &status) != 0) {
    failure_ = ReadFailure::Failed;
  } else if (!S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > limit ||
             (refuse_links && status.st_uid != OwnerOf(use))) {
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

std::optional<std::filesystem::path> FreeDamagedName(const std::filesystem::path& path) {
  const FolderUse use;
  return FreeDamagedName(use, path);
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path) {
  const FolderUse use;
  // Both names must take writes: a spared file's copy under a name that is not would outlast the
  // wipe.
  if (WritesStopped(use, path)) return std::nullopt;
  auto spare = FreeDamagedName(use, path);
  if (!spare || WritesStopped(use, *spare)) return std::nullopt;
  const Place from = PlaceOf(use, path);
  if (!from) return std::nullopt;
  const Place to = Sibling(from, *spare);
  if (renameat(from.folder, from.name.c_str(), to.folder, to.name.c_str()) != 0)
    return std::nullopt;
  RemoveOldDamagedCopies(path);
  return spare;
}

void RemoveOldDamagedCopies(const std::filesystem::path& path) {
  const FolderUse use;
  auto copies = DamagedCopiesOf(use, path);
  if (copies.size() <= kDamagedCopiesKept) return;
  std::ranges::sort(copies, std::greater{});
  for (std::size_t i = kDamagedCopiesKept; i < copies.size(); ++i)
    std::ignore = RemoveFile(path.parent_path() / copies[i].second);
}

std::filesystem::path TemporaryPathOf(const std::filesystem::path& path) {
  return path.string() + ".tmp";
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                    Durability durability) {
  const FolderUse use;
  CopyIdentity copy;
  std::error_code error = WriteTemporaryCopy(path, content, copy, durability);
  if (!error) error = MoveCopyIntoPlace(path, copy);
  if (error) Unlink(PlaceOf(use, TemporaryPathOf(path)));
  if (!error && durability == Durability::Synced) error = SyncFolderOf(path);
  return error;
}

std::error_code WriteTemporaryCopy(const std::filesystem::path& path, std::string_view content,
                                   CopyIdentity& copy, Durability durability) {
  const FolderUse use;
  return WriteUnlessStopped(use, path, [&] {
    const Place temporary = PlaceOf(use, TemporaryPathOf(path));
    const int file = CreateNew(temporary);
    struct stat status {};
    copy = file >= 0 && fstat(file, &status) == 0 ? CopyIdentity{status.st_dev, status.st_ino}
                                                  : CopyIdentity{};
    const std::error_code error = Write(file, content, durability);
    if (error) Unlink(temporary);
    return error;
  });
}

// A name is swapped between the look and the rename only by a race, which the look after the rename
// catches: what went into place then is taken out again.
std::error_code MoveCopyIntoPlace(const std::filesystem::path& path, const CopyIdentity& copy) {
  const FolderUse use;
  return WriteUnlessStopped(use, path, [&] {
    const Place temporary = PlaceOf(use, TemporaryPathOf(path));
    if (!Holds(use, temporary, copy)) {
      Unlink(temporary);
      return CopyReplaced();
    }
    // The temporary is the file's sibling, so both names are reached through one folder.
    const Place placed = Sibling(temporary, path);
    if (renameat(temporary.folder, temporary.name.c_str(), placed.folder, placed.name.c_str()) != 0)
      return LastError();
    if (Holds(use, placed, copy)) return std::error_code();
    Unlink(placed);
    return CopyReplaced();
  });
}

std::optional<CopyIdentity> CopyLeftFor(const std::filesystem::path& path) {
  const FolderUse use;
  return IdentityAt(use, PlaceOf(use, TemporaryPathOf(path)));
}

std::error_code SyncFolderOf(const std::filesystem::path& path) {
  const FolderUse use;
  const Descriptor folder = OpenFolder(use, path.parent_path());
  if (folder.Get() < 0) return LastError();
  // EINVAL: the file system has no way to sync a folder, and nothing more can be done.
  return fsync(folder.Get()) != 0 && errno != EINVAL ? LastError() : std::error_code();
}

std::error_code AppendToFile(const std::filesystem::path& path, std::string_view content,
                             Durability durability) {
  const FolderUse use;
  return WriteUnlessStopped(use, path, [&] {
    return Write(OpenForAdding(use, PlaceOf(use, path)), content, durability);
  });
}

bool MakeFolders(const std::filesystem::path& folder, std::error_code& error) {
  error.clear();
  const FolderUse use;
  if (WritesStopped(use, folder)) {
    error = std::make_error_code(std::errc::operation_canceled);
    return false;
  }
  const auto make = [&] {
    const Place place = PlaceOf(use, folder);
    // A loose umask cannot widen 0700; only one that takes the owner's own rights could narrow it.
    return place ? mkdirat(place.folder, place.name.c_str(), 0700) == 0 : place.Fail() == 0;
  };
  bool made = make();
  if (!made && errno == ENOENT && folder.has_relative_path()) {
    MakeFolders(folder.parent_path(), error);
    if (error) return false;
    made = make();
  }
  if (made) return true;
  struct stat status {};
  if (errno != EEXIST || !StatusOf(folder, status, Links::Followed)) {
    error = LastError();
  } else if (!S_ISDIR(status.st_mode)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  return false;
}

void RemoveTemporaries(const std::filesystem::path& folder, std::string_view spared) {
  const std::string_view ending = ".tmp";
  std::error_code error;
  for (const FolderEntry& entry : EntriesOf(folder, error)) {
    if (!entry.name.ends_with(ending)) continue;
    const bool kept =
        !spared.empty() && entry.name.ends_with(spared) && S_ISREG(entry.status.st_mode);
    if (!kept && !S_ISDIR(entry.status.st_mode)) std::ignore = RemoveFile(folder / entry.name);
  }
}

bool StatusOf(const std::filesystem::path& path, struct stat& status, Links links) {
  const FolderUse use;
  const Place place = PlaceOf(use, path);
  const int flags = links == Links::Followed && !place.held ? 0 : AT_SYMLINK_NOFOLLOW;
  if (!place) return place.Fail() == 0;
  return fstatat(place.folder, place.name.c_str(), &status, flags) == 0;
}

std::vector<FolderEntry> EntriesOf(const std::filesystem::path& folder, std::error_code& error) {
  error.clear();
  const FolderUse use;
  const Descriptor opened = OpenFolder(use, folder);
  std::vector<FolderEntry> entries;
  for (std::string& name : NamesIn(opened.Get(), error)) {
    struct stat status {};
    if (fstatat(opened.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
      entries.push_back({std::move(name), status});
  }
  return entries;
}

std::error_code RemoveFile(const std::filesystem::path& path) {
  const FolderUse use;
  const Place place = PlaceOf(use, path);
  if (!place) return {place.error, std::generic_category()};
  if (unlinkat(place.folder, place.name.c_str(), 0) == 0 || errno == ENOENT) return {};
  if ((errno == EISDIR || errno == EPERM) &&
      (unlinkat(place.folder, place.name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT))
    return {};
  return LastError();
}

std::error_code RemoveAll(const std::filesystem::path& path) {
  const FolderUse use;
  return RemoveTree(PlaceOf(use, path));
}

}  // namespace duovex::support
