#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Whole files in and out. New files and folders are for their owner only. None of these throws.
//
// A write never goes through what it finds at a name: a link, a pipe or another file left at the
// temporary name is removed and the copy made anew, and the rename replaces whatever is at the real
// name. Only the copy that was written is renamed: what took its name meanwhile is removed and
// fails the write. An addition goes only to a plain file of the player's.
//
// Below the folders held open (held_folders.h) every name is reached through their descriptors
// and no link is followed on the way; a temporary and a damaged copy are the file's siblings.
// Below a folder whose writes are stopped (StopWritesBelow), only reads and removals go through.
namespace duovex::support {

// Why a read gave nothing.
enum class ReadFailure {
  Missing,  // Nothing is at the path.
  Refused,  // A link, a pipe, a device, a folder, another account's file (readable or not) unless
            // links are followed, or over the size limit: damaged, and never read.
  Failed,   // The system could not read it (an I/O error, no permission); it may well be sound.
};

// Larger files are refused unless the caller names a limit of its own.
inline constexpr std::uintmax_t kLargestReadFile = 64 << 20;

// Whether a link at the path itself is followed: only for files that the player or a package may
// well place as links, such as the settings and the installed assets.
enum class Links { Refused, Followed };

// Files are read only when they are plain files within a size limit: a link is not followed unless
// the caller says so, a pipe or device is never waited on, and a file that grows past the limit
// while it is read is refused.
// An open file under that rule, for readers of their own.
class ReadableFile {
 public:
  ReadableFile(const std::filesystem::path& path, std::uintmax_t limit,
               Links links = Links::Refused);
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();

  explicit operator bool() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }
  // The size when it was opened.
  std::uintmax_t Size() const { return size_; }
  // Why it is not open, or why the last read gave nothing.
  ReadFailure Failure() const { return failure_; }

  // Fills `bytes` from the next bytes; false when the file ends first or cannot be read.
  bool ReadExactly(std::span<char> bytes);
  // The rest of the file; nothing when it cannot be read or passes the limit.
  std::optional<std::string> ReadRest();

 private:
  int descriptor_ = -1;
  std::uintmax_t size_ = 0;
  std::uintmax_t limit_;
  ReadFailure failure_ = ReadFailure::Missing;
};

// The whole file under the rule above; nothing when it is missing, refused or cannot be read, and
// then `failure`, if given, says which.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::uintmax_t limit = kLargestReadFile,
                                    ReadFailure* failure = nullptr, Links links = Links::Refused);

// `<name>.damaged-N`, N one past the highest in use: where the next damaged copy of the file is to
// be kept, so that the highest number is the newest copy. N is 64 bits wide, and never wraps: with
// the largest in use, the newest kDamagedCopiesKept copies each move to the next older one's name
// first, and the oldest of them is removed, which frees the largest again. Nothing when that
// cannot be done (the oldest is a folder that is not empty, say).
std::optional<std::filesystem::path> FreeDamagedName(const std::filesystem::path& path);
// Moves a damaged file (or whatever is at the path) out of the way to FreeDamagedName(path), and
// keeps only the newest copies. Returns the new name, or nothing when it cannot be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
// The same damage may come back at every start: only this many copies of one file are kept.
inline constexpr std::size_t kDamagedCopiesKept = 3;
// Removes all but the newest kDamagedCopiesKept copies of the file; a folder only when empty.
void RemoveOldDamagedCopies(const std::filesystem::path& path);

// Whether a write waits for the disk. Without the wait it still survives the process being killed;
// with it, a power cut too.
enum class Durability { Synced, Cached };

// Writes TemporaryPathOf(path) and renames it into place, so a failure leaves the old file whole.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path,
                                                  std::string_view content,
                                                  Durability durability = Durability::Synced);
std::filesystem::path TemporaryPathOf(const std::filesystem::path& path);

// Which file a temporary copy is, so that its move can tell it from anything put at its name since.
struct CopyIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// The steps of WriteFileAtomically, for files that change together. A copy that fails is removed.
[[nodiscard]] std::error_code WriteTemporaryCopy(const std::filesystem::path& path,
                                                 std::string_view content, CopyIdentity& copy,
                                                 Durability durability = Durability::Synced);
// Renames the copy into place only while the temporary name holds it, and fails the move, leaving
// neither name holding what took the copy's place, when it does not.
[[nodiscard]] std::error_code MoveCopyIntoPlace(const std::filesystem::path& path,
                                                const CopyIdentity& copy);
// A copy that an earlier write left at the temporary name, when it is a plain file of the player's.
std::optional<CopyIdentity> CopyLeftFor(const std::filesystem::path& path);
// Waits until the renames in the folder that holds `path` are on the disk.
[[nodiscard]] std::error_code SyncFolderOf(const std::filesystem::path& path);

// Makes the folder and those above it that are missing, each for its owner only, whatever the
// umask; true when it made the folder itself. Like std::filesystem::create_directories otherwise.
bool MakeFolders(const std::filesystem::path& folder, std::error_code& error);

// Removes what a killed run left at the temporary names in the folder, but for plain files whose
// names end in `spared`. Only for a folder that nothing else writes meanwhile.
void RemoveTemporaries(const std::filesystem::path& folder, std::string_view spared = {});

[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path& path,
                                           std::string_view content,
                                           Durability durability = Durability::Cached);

// What is at the path; false, with errno set, when nothing is or it cannot be reached. A link at
// the path itself is followed only when asked, and never below a held folder.
bool StatusOf(const std::filesystem::path& path, struct stat& status, Links links = Links::Refused);

struct FolderEntry {
  std::string name;
  struct stat status;  // Of the entry itself, never of what a link leads to.
};
// What the folder holds; an entry gone while it is listed is left out.
std::vector<FolderEntry> EntriesOf(const std::filesystem::path& folder, std::error_code& error);

// Removes what is at the path, a folder only when empty. Nothing there is no error.
[[nodiscard]] std::error_code RemoveFile(const std::filesystem::path& path);
// Removes what is at the path and, for a folder, all that it holds. A link is removed, never
// followed. Nothing there is no error.
[[nodiscard]] std::error_code RemoveAll(const std::filesystem::path& path);

}  // namespace duovex::support
