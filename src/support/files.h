#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole files in and out. New files and folders are for their owner only. None of these throws.
//
// A write never goes through what it finds at a name: a link, a pipe or another file left at the
// temporary name is removed and the copy made anew, and the rename replaces whatever is at the real
// name. An addition goes only to a plain file.
namespace duovex::support {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Whether a write waits for the disk. Without the wait it still survives the process being killed;
// with it, a power cut too.
enum class Durability { Synced, Cached };

// Writes TemporaryPathOf(path) and renames it into place, so a failure leaves the old file whole.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path,
                                                  std::string_view content,
                                                  Durability durability = Durability::Synced);
std::filesystem::path TemporaryPathOf(const std::filesystem::path& path);

// The steps of WriteFileAtomically, for files that change together. A copy that fails is removed.
[[nodiscard]] std::error_code WriteTemporaryCopy(const std::filesystem::path& path,
                                                 std::string_view content,
                                                 Durability durability = Durability::Synced);
[[nodiscard]] std::error_code MoveCopyIntoPlace(const std::filesystem::path& path);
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

}  // namespace duovex::support
