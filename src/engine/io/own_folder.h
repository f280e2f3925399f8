#pragma once

#include <filesystem>
#include <string>

namespace duovex::engine {

// The one rule for the folders that the game keeps the player's files in: each must be a real
// folder of the player's that no other account may write to, in a folder that no other account
// can move it out of. Each check gives why a folder fails it, or nothing when it passes.

// A link, something other than a folder, another account's folder, or one open to others' writes.
std::string FaultOfOwnFolder(const std::filesystem::path& folder);
// The same for an open folder.
std::string FaultOfOpenFolder(int descriptor);
// The folder that holds one of those may be shared, like /tmp, as long as others cannot move what
// is not theirs: it must be the player's or the system's, and open to others only if sticky.
std::string FaultOfFolderAbove(const std::filesystem::path& above);

}  // namespace duovex::engine
