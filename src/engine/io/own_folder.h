#pragma once

#include <filesystem>
#include <string>

#include "support/files.h"

namespace duovex::support {
class HeldFolders;
}

namespace duovex::engine {

// The one rule for the folders that the game keeps the player's files in: each must be a real
// folder of the player's that no other account may write to, and each folder above it, up to the
// root, must be the player's or the system's and open to others only if sticky, so that no other
// account can move it away. Each check gives why a folder fails it, or nothing when it passes.

// A link, something other than a folder, another account's folder, or one open to others' writes.
std::string FaultOfOwnFolder(const std::filesystem::path& folder);
// The same for an open folder.
std::string FaultOfOpenFolder(int descriptor);

// One of the player's folders, opened under the rule (made if missing) and held in `folders` from
// then on. With Links::Followed, a link of the player's at the folder's name is followed here,
// once, to a folder that passes the rule; any other link fails it. The player's own folder that
// others could write to is narrowed first, and a folder that another account left inside it is
// set aside.
struct OpenedFolder {
  // Why it cannot be used, or nothing when it is held.
  std::string fault;
  // The folder that fails, when not the one asked for, or where the player's link led.
  std::filesystem::path failing;
  // The system failed, rather than the folder failing the rule.
  bool failed = false;
  // The held folder's descriptor, which `folders` owns; -1 when none is held.
  int descriptor = -1;

  // The fault, after the folder that has it unless that is the one asked for.
  std::string Reason() const;
};
OpenedFolder OpenOwnFolder(support::HeldFolders& folders, const std::filesystem::path& folder,
                           support::Links links = support::Links::Refused);

}  // namespace duovex::engine
