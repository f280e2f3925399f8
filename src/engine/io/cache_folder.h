#pragma once

#include <filesystem>

namespace duovex::support {
class HeldFolders;
}

namespace duovex::engine {

// Where the rasterised pictures are kept, below the cache folder.
inline constexpr char kPicturesFolder[] = "pictures";

// The cache folder, made with its pictures folder if missing, held open in `folders`, and cleared
// of what a killed run left half written. Both are opened under the rule of own_folder.h, so the
// player's own that others could write to is narrowed first, and the player's own link at the
// cache folder's name is followed once, as at the data folder's. Empty, with one line in the log,
// when either fails it: any other link, a folder of another's, or one below a folder that others
// could move it out of. The game then runs without its caches.
std::filesystem::path UsableCacheFolder(support::HeldFolders& folders,
                                        const std::filesystem::path& folder);

}  // namespace duovex::engine
