#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/records/records.h"

// Boards and shapes drawn as text, top row first, with '#' for a block. Rows that are short or
// left out are empty.
namespace duovex::test {

using Rows = std::vector<std::string>;

game::Shape ShapeOf(const Rows& rows, game::Type type = game::Type::Piece_2x1);
std::vector<game::InitialBlock> CellsOf(const Rows& rows);
// Without the empty cells at the end of each row, and without the empty rows at the bottom.
Rows RowsOf(const std::vector<game::InitialBlock>& blocks);

inline const game::Shape kDot = ShapeOf({"#"}, game::Type::Piece_1x1);
inline const game::Shape kDomino = ShapeOf({"##"});
inline const game::Shape kSquare = ShapeOf({"##", "##"}, game::Type::Piece_2x2);
inline const game::Shape kBigSquare = ShapeOf({"###", "###", "###"}, game::Type::Piece_3x3);

// Half full, with room for nothing but a dot.
Rows Checkerboard();

// A game in progress that deals only dominoes.
game::GameData SavedGame(const Rows& board, game::Batch tray, int score = 0);

}  // namespace duovex::test

namespace duovex::contracts {

// A failed comparison shows the record as it is stored.
void PrintTo(const GameData& data, std::ostream* out);

}  // namespace duovex::contracts
