#include "engine/io/cache_folder.h"

#include <string>
#include <utility>

#include "engine/core/console.h"
#include "engine/io/own_folder.h"
#include "support/files.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

// The first folder that fails its check, and why. Each is made, if missing, only once the one
// that holds it has passed.
std::pair<fs::path, std::string> FirstFault(const fs::path& folder) {
  std::error_code ignored;  // A folder that cannot be made fails its check.
  const fs::path above = folder.parent_path();
  support::MakeFolders(above, ignored);
  if (std::string fault = FaultOfFolderAbove(above); !fault.empty()) return {above, fault};
  for (const fs::path& own : {folder, folder / kPicturesFolder}) {
    support::MakeFolders(own, ignored);
    if (std::string fault = FaultOfOwnFolder(own); !fault.empty()) return {own, fault};
  }
  return {};
}

}  // namespace

fs::path UsableCacheFolder(const fs::path& folder) {
  if (folder.empty()) return folder;
  if (const auto [checked, fault] = FirstFault(folder); !fault.empty()) {
    Console::LogWarning("The game runs without its cache: " + checked.string() + ": " + fault +
                        ".");
    return {};
  }
  support::RemoveTemporaries(folder);
  support::RemoveTemporaries(folder / kPicturesFolder);
  return folder;
}

}  // namespace duovex::engine
