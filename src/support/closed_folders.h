#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

// Folders whose files may no longer change: once the player's data is being wiped, a write that
// was waiting on some thread must not bring a file back. Every write of support/files.h asks here
// first. Any thread.
namespace duovex::support {

// Once this returns, no write into `folder` or below it is under way, and later ones fail with
// operation_canceled, but for the entries named in `spared`, which stay writable. Until
// ReopenFolders.
void CloseFolder(const std::filesystem::path& folder, std::vector<std::string> spared);
void ReopenFolders();

// Runs `write` with the folder held open, or gives operation_canceled when `path` lies in a closed
// folder and is not spared there. `path` is the name that the write is for, not its temporary.
std::error_code WriteUnlessClosed(const std::filesystem::path& path,
                                  const std::function<std::error_code()>& write);

}  // namespace duovex::support
