#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "support/json.h"

// The note in the data folder that a deletion of the player's data is owed: whose, whether the
// server has confirmed it, and the request as it was sent, so that a later start can ask again.
// These touch only the disk, so any thread may call them.
namespace duovex::consent {

struct DeletionMark {
  static constexpr char kFileName[] = "deletion_owed";

  std::string user_id;
  bool confirmed = false;
  support::JsonValue request;
};

struct MarkRead {
  std::optional<DeletionMark> mark;
  // The empty file that the game's previous version leaves: a deletion owed for the player whom
  // the device holds, whose request it did not keep.
  bool without_request = false;
  // A mark stands that the system fails to read; it stays where it is.
  bool unreadable = false;
  // What was wrong with whatever stood at the name, which is set aside and counts as no mark.
  std::string damage;
};

// Only a plain file of this user's within the bound of what the game writes that holds a mark
// counts.
MarkRead ReadDeletionMark(const std::filesystem::path& folder);
// Synced, and the folder too. A mark too large to be read again is not written.
[[nodiscard]] std::error_code WriteDeletionMark(const std::filesystem::path& folder,
                                                const DeletionMark& mark);
[[nodiscard]] std::error_code RemoveDeletionMark(const std::filesystem::path& folder);

}  // namespace duovex::consent
