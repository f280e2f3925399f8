#pragma once

#include <unistd.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The folders that the player's files live in, held open from the start of a run to its end, so
// that nothing done above them by name (a folder that holds one renamed, a link put in its place)
// can send a file anywhere else. While a HeldFolders is in use, every function of files.h reaches
// a path below one of its folders through that folder's descriptor, one subfolder at a time and
// following no link on the way; any other path goes by name.
//
// It also knows the account that the files must belong to, and which folder's files may no longer
// change: once the player's data is being wiped, a write that was waiting on some thread must not
// bring a file back.
//
// The engine owns the one in use, and only one exists at a time. Any thread may reach files while
// it lives; it is made and destroyed while no other thread does.
namespace duovex::support {

class HeldFolders {
 public:
  // `owner` is the account that the player's files and folders must belong to.
  explicit HeldFolders(unsigned owner = geteuid());
  HeldFolders(const HeldFolders&) = delete;
  HeldFolders& operator=(const HeldFolders&) = delete;
  ~HeldFolders();

  // From now on the files below `path` are reached through `descriptor`, an open folder that it
  // takes over. A descriptor of -1 holds the name with no folder: every file below it then fails.
  void Hold(const std::filesystem::path& path, int descriptor);

  unsigned Owner() const { return owner_; }

  struct Held {
    std::vector<std::string> names;  // Of its path as the game names it, from the root down.
    int descriptor;
  };
  // The innermost held folder that holds `path` or is it, and the names on the way down to it
  // from there; none when it lies below none.
  const Held* Holding(const std::filesystem::path& path, std::vector<std::string>& names) const;
  // Whether a write to `path` is refused because writes below its folder have been stopped.
  bool Refuses(const std::filesystem::path& path) const;

 private:
  friend void StopWritesBelow(const std::filesystem::path& folder, std::vector<std::string> spared);
  friend void ResumeWrites();

  const unsigned owner_;
  // A deque, so that what Holding gives stays in place as more are held. It, and the folder whose
  // writes are stopped, change and are read under the uses' lock.
  std::deque<Held> held_;
  std::optional<std::vector<std::string>> stopped_;
  // The count of the stop: only the uses begun from it on are refused.
  std::uint64_t stopped_by_ = 0;
  std::vector<std::string> spared_;
};

// The account that the game's own files and folders must belong to: the owner of the folders in
// use, or, with none, the account that the game runs as.
unsigned PlayerAccount();

// Once this returns, nothing below `folder` changes but by removal, until ResumeWrites: of the
// functions of files.h, every write, addition, move into place, setting aside and folder made there
// fails (operation_canceled, where an error is given). What is there can still be read, listed,
// looked at, synced and removed, which is how a wipe empties it. The entries named in `spared`,
// and all below them, still take writes; a spared file's temporary goes with it, but it is not set
// aside, as its copy's name is not spared. The folder itself is not below it.
// Only while a HeldFolders is in use. It waits for the files' uses begun before it, and for none
// begun after, with no lock held meanwhile; a thread must not call it within a use.
void StopWritesBelow(const std::filesystem::path& folder, std::vector<std::string> spared);
void ResumeWrites();

// Holds the folders in use, unchanged, while it lives: the functions of files.h each keep one for
// as long as they reach files. One thread may keep several at once.
class FolderUse {
 public:
  FolderUse();
  FolderUse(const FolderUse&) = delete;
  FolderUse& operator=(const FolderUse&) = delete;
  ~FolderUse();

  // None between engines.
  const HeldFolders* Folders() const;
};

}  // namespace duovex::support
