/*
 * Reads the game's own files and decides what becomes of one that cannot be used. Each path ends
 * in the same question, whether the file may be written again: yes if it was missing or moved out
 * of the way, no if it still lies there unread.
 */
#include "engine/io/data_file.h"

#include <pwd.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "support/held_folders.h"

namespace duovex::engine {
namespace {

// What is wrong with a file that was refused, for the log: whose it is, when it is not the
// player's.
std::string FaultOfRefused(const std::filesystem::path& path) {
  struct stat status {};
  if (!support::StatusOf(path, status) || status.st_uid == support::PlayerAccount())
    return "is unreadable";
  const std::string account = std::to_string(status.st_uid);
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A lookup that succeeds without finding an account returns 0 and leaves `found` null, hence
  // both tests. The name lies in `buffer`, so it is copied into the result here.
  if (getpwuid_r(status.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
    return "belongs to another user, " + std::string(found->pw_name) + " (" + account + ")";
  return "belongs to another user (" + account + ")";
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                              const std::string& fault) {
  auto spare = support::SetAside(path);
  if (spare)
    Console::LogError(path.string() + " " + fault + "; it is kept as " + spare->string() + ".");
  else
    Console::LogError(path.string() + " " + fault + " and cannot be moved; it is not written.");
  return spare;
}

}  // namespace

DataFile ReadDataFile(const std::filesystem::path& path, std::uintmax_t limit) {
  support::ReadFailure failure{};
  DataFile file{support::ReadFile(path, limit, &failure)};
  // A missing file returns with `writable` still true, so that it can be created.
  if (file.text || failure == support::ReadFailure::Missing) return file;
  if (failure == support::ReadFailure::Refused) {
    // The owner is looked up before the move, while the path still leads to the file.
    file.kept_as = SetAside(path, FaultOfRefused(path));
    file.writable = file.kept_as.has_value();
  } else {
    file.writable = false;
    Console::LogError(path.string() + " cannot be read; it is left as it is and not written.");
  }
  return file;
}

std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& path) {
  return SetAside(path, "is unreadable");
}

void SetAsideDamaged(const std::filesystem::path& path, DataFile& file) {
  file.text.reset();
  file.kept_as = SetAsideDamaged(path);
  file.writable = file.kept_as.has_value();
}

void KeepDamagedCopy(const std::filesystem::path& path, std::string_view text) {
  const auto spare = support::FreeDamagedName(path);
  // Without a free name nothing is written, and an error is filled in so that both failures are
  // logged the same way.
  const std::error_code error =
      spare ? support::WriteFileAtomically(*spare, text, support::Durability::Cached)
            : std::make_error_code(std::errc::value_too_large);
  // Older copies go only after the new one is written, so a failed write costs none of them.
  if (!error) support::RemoveOldDamagedCopies(path);
  Console::LogError(path.string() + " is partly unreadable; " +
                    (error ? "no copy of it could be kept: " + error.message()
                           : "it is kept as " + spare->string()) +
                    ".");
}

}  // namespace duovex::engine
