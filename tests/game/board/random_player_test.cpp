/*
 * Plays whole games with random legal moves against an independent model of the rules. After each
 * drop the real board's cells and score must equal the model's, and now and then the app is killed
 * and reopened, so the save is held to the same standard. When the model finds no move left, the
 * game must have ended too.
 */
#include <random>
#include <set>

#include "game/records/shapes.h"
#include "tests/game/game_fixture.h"

namespace duovex::test {
namespace {

using Cell = std::pair<int, int>;

// The rules, written without any of the game's code.
struct Model {
  // The cells that a shape covers with its first block on (x, y); none when it does not fit.
  std::vector<Cell> Cover(const game::Shape& shape, int x, int y) const {
    std::vector<Cell> cells;
    const auto blocks = game::BlocksOf(shape);
    for (const auto& block : blocks) {
      // Offsets count from the first block, so a block further left in a lower row gives a column
      // below x, which is why column is checked against 0. Row is not, so the first block must lie
      // in the shape's top row.
      const int column = x + block.x - blocks[0].x, row = y + block.y - blocks[0].y;
      if (column < 0 || column > 9 || row > 9 || filled.contains({column, row})) return {};
      cells.emplace_back(column, row);
    }
    return cells;
  }

  void Place(const std::vector<Cell>& cells) {
    filled.insert(cells.begin(), cells.end());
    std::array<int, 10> in_column{}, in_row{};
    // Rows and columns are counted before anything is erased, so a block where a full row and a
    // full column cross counts for both.
    for (const auto& [x, y] : filled) ++in_column[x], ++in_row[y];
    std::erase_if(filled,
                  [&](Cell c) { return in_column[c.first] == 10 || in_row[c.second] == 10; });
    const auto lines = std::ranges::count(in_column, 10) + std::ranges::count(in_row, 10);
    // One point a cell, and 10, 30 or 60 for one, two or three lines at once.
    score += std::ssize(cells) + 5 * lines * (lines + 1);
    lines_cleared += lines;
  }

  std::set<Cell> filled;
  std::int64_t score = 0;
  std::int64_t lines_cleared = 0;
};

struct Move {
  int slot, x, y;
  std::vector<Cell> cells;
};

std::vector<Move> LegalMoves(const Model& model, const game::Batch& tray) {
  std::vector<Move> moves;
  // Cells run row by row from the top, so the first moves in the list are the topmost ones, which
  // PlayToTheEnd relies on.
  for (int cell = 0; cell < 100; ++cell) {
    for (int slot = 0; slot < 3; ++slot) {
      auto cells =
          tray[slot] ? model.Cover(*tray[slot], cell % 10, cell / 10) : std::vector<Cell>();
      if (!cells.empty()) moves.push_back({slot, cell % 10, cell / 10, std::move(cells)});
    }
  }
  return moves;
}

class RandomPlayerTest : public GameFixture {
 protected:
  void ExpectBoardToMatch(const Model& model) {
    std::set<Cell> filled;
    for (const auto& block : Board().Grid().GetCurrentBlocks()) filled.emplace(block.x, block.y);
    ASSERT_EQ(filled, model.filled);
    ASSERT_EQ(Board().Score(), model.score);
  }

  void PlayToTheEnd(Model& model) {
    for (auto moves = LegalMoves(model, Tray()); !moves.empty();
         moves = LegalMoves(model, Tray())) {
      ASSERT_TRUE(Board().InProgress());
      // Mostly one of the topmost moves, which fills rows.
      const std::size_t choices =
          random_() % 4 ? std::min<std::size_t>(3, moves.size()) : moves.size();
      const Move& move = moves[random_() % choices];
      DropAt(move.slot, move.x, move.y);
      model.Place(move.cells);
      // A fatal failure returns from the helper alone, so this macro is needed to stop the game
      // here as well.
      ASSERT_NO_FATAL_FAILURE(ExpectBoardToMatch(model));
      if (Board().InProgress() && random_() % 25 == 0) {
        KillAndOpen();
        ASSERT_NO_FATAL_FAILURE(ExpectBoardToMatch(model));
      }
      // Three pieces mean a new batch, which needs time to slide in before it can be dragged.
      if (Board().Tray().GetPieceCount() == 3) Wait(0.4);
    }
    EXPECT_FALSE(Board().InProgress());
  }

  // The fixed seed repeats the same sequence of draws in each run.
  std::mt19937 random_{2024};
};

TEST_F(RandomPlayerTest, WholeGamesAgreeWithTheRulesEvenWhenTheAppIsKilled) {
  OpenFreshGame();
  std::int64_t lines_cleared = 0;
  for (int round = 0; round < 4; ++round) {
    Model model;
    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(model));
    // Earlier rounds may have left their own events, so the last one is read.
    EXPECT_EQ(Tracked("endgame", "lines_cleared").back(), std::to_string(model.lines_cleared));
    lines_cleared += model.lines_cleared;
    Wait(0.6);
    Click("GameOverPanel/RestartButton");
  }
  EXPECT_GT(lines_cleared, 10) << "the games were too short to show much";
}

}  // namespace
}  // namespace duovex::test
