#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/files.h"

namespace duovex::engine {

// What one of the game's own files gave when it was read.
struct DataFile {
  // Nothing when the file is missing, damaged or unreadable.
  std::optional<std::string> text;
  // False when the file is there but could not be read: it may still hold the player's data, so
  // nothing is to be written over it this session.
  bool writable = true;
  // Where a damaged file was set aside.
  std::optional<std::filesystem::path> kept_as;
};

// Reads a file that the game wrote itself, under support::ReadFile's rule. One refused as damaged
// (a link, a pipe, a device, a folder, too large) is set aside as `<name>.damaged-N` and never
// read (and, should it not move, not written), as is another account's file, readable or not; one
// that the system cannot read is left where it is. Both are logged.
DataFile ReadDataFile(const std::filesystem::path& path,
                      std::uintmax_t limit = support::kLargestReadFile);

// Sets a file aside as damaged, and logs where it went; nothing when it could not be moved.
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& path);
// The same for a file whose text its reader finds damaged: `file` then holds no text, and is not
// to be written when the file could not be moved.
void SetAsideDamaged(const std::filesystem::path& path, DataFile& file);
// Keeps a copy of a partly damaged file beside it, under the name that SetAsideDamaged would give,
// for a reader that goes on with what it could read and writes the file anew.
void KeepDamagedCopy(const std::filesystem::path& path, std::string_view text);

}  // namespace duovex::engine
