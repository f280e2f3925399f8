#include "engine/io/cache_folder.h"

#include <string>

#include "engine/core/console.h"
#include "engine/io/own_folder.h"
#include "support/files.h"

namespace duovex::engine {

namespace fs = std::filesystem;

fs::path UsableCacheFolder(support::HeldFolders& folders, const fs::path& folder) {
  if (folder.empty()) return folder;
  for (const fs::path& own : {folder, folder / kPicturesFolder}) {
    if (const OpenedFolder opened = OpenOwnFolder(folders, own); !opened.fault.empty()) {
      Console::LogWarning("The game runs without its cache: " +
                          (opened.failing.empty() ? own : opened.failing).string() + ": " +
                          opened.fault + ".");
      return {};
    }
  }
  support::RemoveTemporaries(folder);
  support::RemoveTemporaries(folder / kPicturesFolder);
  return folder;
}

}  // namespace duovex::engine
