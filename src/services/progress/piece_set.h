#pragma once

#include <string_view>
#include <vector>

#include "contracts/game/game_data.h"

namespace duovex::services {

// Reads {"PieceDatas": [{"Piece": "0,0,...", "Weight": 1}, ...]}, where a piece is the block types
// of its 25 cells, row by row. Throws when the text has another form.
std::vector<contracts::PieceData> ParsePieceSet(std::string_view json);

}  // namespace duovex::services
