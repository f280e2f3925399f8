#pragma once

#include <filesystem>

namespace duovex::engine {

// Where the rasterised pictures are kept, below the cache folder.
inline constexpr char kPicturesFolder[] = "pictures";

// The cache folder, made with its pictures folder if missing, and cleared of what a killed run
// left half written. Empty, with one line in the log, when either is not the player's alone: a
// link, a folder of another's or one that others can write to, or one below such a folder. The
// game then runs without its caches.
std::filesystem::path UsableCacheFolder(const std::filesystem::path& folder);

}  // namespace duovex::engine
