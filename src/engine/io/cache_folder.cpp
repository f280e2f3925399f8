/*
 * Opens the cache folder and then the pictures folder inside it, giving up with an empty path at
 * the first that fails, so a caller need only test for emptiness.
 */
#include "engine/io/cache_folder.h"

#include <string>
#include <utility>

#include "engine/core/console.h"
#include "engine/io/own_folder.h"
#include "support/files.h"

namespace duovex::engine {

namespace fs = std::filesystem;

fs::path UsableCacheFolder(support::HeldFolders& folders, const fs::path& folder) {
  if (folder.empty()) return folder;
  // The player's own link at the cache folder's name is followed, as at the data folder's.
  for (const auto& [own, links] : {std::pair{folder, support::Links::Followed},
                                   std::pair{folder / kPicturesFolder, support::Links::Refused}}) {
    if (const OpenedFolder opened = OpenOwnFolder(folders, own, links); !opened.fault.empty()) {
      Console::LogWarning("The game runs without its cache: " +
                          (opened.failing.empty() ? own : opened.failing).string() + ": " +
                          opened.fault + ".");
      return {};
    }
  }
  // Leftovers are removed only once both folders have passed, so nothing is deleted in one that
  // was turned down.
  support::RemoveTemporaries(folder);
  support::RemoveTemporaries(folder / kPicturesFolder);
  return folder;
}

}  // namespace duovex::engine
