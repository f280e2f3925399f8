#pragma once

#include <optional>
#include <string_view>

#include "game/records/records.h"

namespace duovex::game {

// Reads the previous version's saved game, "score|board|piece|piece|piece", where
//   board  is 100 comma-separated cells, column by column: empty, "COLOR3" or "5CBEE4";
//   piece  is "patterns&COLOR3:index:x", with one pattern of "0" and "1" for each rotation, bottom
//          row first, the index of the rotation shown, and the piece's position in the tray.
// The record has no piece set. Nothing when any part of the text is broken.
std::optional<GameData> ParseOldSavedGame(std::string_view text);

}  // namespace duovex::game
