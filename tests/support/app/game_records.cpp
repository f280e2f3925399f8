/*
 * Turns boards drawn as text into the game's records and back, so that tests can write and compare
 * them as pictures. Block types are lost on the way back, as RowsOf marks every block with '#'.
 */
#include "tests/support/app/game_records.h"

#include <algorithm>

#include "contracts/game/game_data_json.h"
#include "support/json.h"

namespace duovex::test {

game::Shape ShapeOf(const Rows& rows, game::Type type) {
  game::Shape shape{};
  for (const game::InitialBlock& cell : CellsOf(rows)) shape.at(cell.y).at(cell.x) = type;
  return shape;
}

std::vector<game::InitialBlock> CellsOf(const Rows& rows) {
  std::vector<game::InitialBlock> cells;
  for (int y = 0; y < std::ssize(rows); ++y) {
    for (int x = 0; x < std::ssize(rows[y]); ++x) {
      // Types run from 1 to 9 along the diagonals: the cell at x 4, y 6 gets 1 + 10 % 9 = 2.
      if (rows[y][x] == '#') cells.push_back({static_cast<game::Type>(1 + (x + y) % 9), x, y});
    }
  }
  return cells;
}

Rows RowsOf(const std::vector<game::InitialBlock>& blocks) {
  Rows rows;
  for (const auto [type, x, y] : blocks) {
    // Only ever grows, so blocks may come in any order. A single block at x 2, y 1 gives {"",
    // "..#"}.
    rows.resize(std::max<std::size_t>(rows.size(), y + 1));
    rows[y].resize(std::max<std::size_t>(rows[y].size(), x + 1), '.');
    rows[y][x] = '#';
  }
  return rows;
}

Rows Checkerboard() {
  Rows rows;
  for (int y = 0; y < game::kGridSize; ++y) rows.push_back(y % 2 ? ".#.#.#.#.#" : "#.#.#.#.#");
  return rows;
}

game::GameData SavedGame(const Rows& board, game::Batch tray, int score) {
  return {CellsOf(board), {{kDomino, 1}}, tray, score};
}

}  // namespace duovex::test

namespace duovex::contracts {

void PrintTo(const GameData& data, std::ostream* out) { *out << support::JsonValue(data).dump(); }

}  // namespace duovex::contracts
