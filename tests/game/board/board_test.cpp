/*
 * Plays single drops on a prepared board and checks the save, the score, the tray, the clearing
 * wave, analytics and the theme. A test opens a fresh or a saved game, drops by tray slot, column
 * and row, then reads the live board and the stored save, which can differ while a batch is being
 * replaced.
 */
#include "contracts/services/itheme_service.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/blocks/block.h"
#include "game/grid/grid_block.h"
#include "tests/game/game_fixture.h"

namespace duovex::test {
namespace {

using BoardTest = GameFixture;

TEST_F(BoardTest, AFreshGameIsSavedBeforeItsFirstBatchIsDealt) {
  OpenFreshGame();
  EXPECT_EQ(Board().Tray().GetPieceCount(), 3);
  // The save is written before the deal, so it holds an empty batch while the tray already shows
  // three pieces.
  EXPECT_EQ(StoredSave()->current_pieces, game::Batch());
  EXPECT_EQ(game::Board::GetGameIndex(), 1);
  EXPECT_THAT(Tracked("start", "type"), ElementsAre("newg"));
  EXPECT_TRUE(ads->banner_shown);
  SaveScreenshot("game_fresh");
}

TEST_F(BoardTest, TheLastPieceOfABatchIsSavedAndThenTheTrayRefills) {
  OpenSaved(SavedGame({}, {kNone, kNone, kSquare}, 7));
  DropAt(2, 8, 0);
  EXPECT_THAT(sounds, ElementsAre("move_success", "new_batch"));
  EXPECT_THAT(RowsOf(StoredSave()->initial_blocks), ElementsAre("........##", "........##"));
  // The save had 7 points and the square adds one for each of its 4 cells.
  EXPECT_EQ(StoredSave()->starting_score, 11);
  EXPECT_EQ(StoredSave()->current_pieces, game::Batch());
  EXPECT_EQ(Tray(), (game::Batch{kDomino, kDomino, kDomino}));
  EXPECT_GT(PointOf(0).x, 1080) << "it slides in from the right";
}

TEST_F(BoardTest, ARowAndAColumnClearInAWaveFromThePiece) {
  Rows rows(10, "#");
  rows[0] = "..########";
  rows[1] = "..#";
  OpenSaved(SavedGame(rows, {kSquare, kDot, kNone}));
  const auto block_at = [&](int x, int y) {
    return Board().Grid().CellAt(x, y)->Owner().GetInChildren<game::Block>();
  };

  DropAt(0, 0, 0);
  // The square completes row 0 and column 0. Row 1 then holds three blocks and loses the one in
  // column 0, which leaves ".##".
  EXPECT_THAT(BoardRows(), ElementsAre("", ".##"));
  EXPECT_EQ(Board().Score(), 4 + 30);
  EXPECT_EQ(game::Board::GetDestroyLineCount(), 2);
  EXPECT_EQ(sounds.back(), "brick_explode23");

  // The wave starts at (0, 0), covers 30 cells a second, and each block shrinks for 0.25 s.
  Wait(0.28);
  // Cell (0, 0) is done at 0.25 s. Cell (9, 0) starts at 9 / 30 = 0.3 s, so at 0.28 s it still has
  // its full size, and it is gone at 0.55 s, before the check at 0.6 s.
  EXPECT_EQ(block_at(0, 0), nullptr);
  EXPECT_EQ(block_at(9, 0)->Owner().LocalScale().x, 1);
  SaveScreenshot("game_wave");
  Wait(0.32);
  EXPECT_EQ(block_at(9, 0), nullptr);
}

TEST_F(BoardTest, AWaveOriginBetweenTwoCellsGoesToTheEvenOne) {
  OpenSaved(SavedGame({"####..####", "#####..###"}, {kDomino, kDomino, kDot}));
  DropAt(0, 4, 0);
  // The domino covers columns 4 and 5, so its middle is 4.5 and goes to 4. In the next drop 5.5
  // goes to 6, so neither plain rounding up nor down would pass both.
  EXPECT_EQ(Board().Grid().CellAt(4, 0)->GetDistanceToEvent(), 0);
  DropAt(1, 5, 1);
  EXPECT_EQ(Board().Grid().CellAt(6, 1)->GetDistanceToEvent(), 0);
}

TEST_F(BoardTest, AThousandPointsAreReportedOnceForEachInstall) {
  OpenSaved(SavedGame({}, {kDot, kDot, kDot}, 998));
  // The score runs 999, 1000, 1001, so the drop after the mark must not report it again.
  for (int slot = 0; slot < 3; ++slot) DropAt(slot, slot, 0);
  EXPECT_THAT(Tracked("1000_score_reached", "score"), ElementsAre("1000"));
  KillAndOpen();
  EXPECT_THAT(Tracked("1000_score_reached", "score"), IsEmpty());
}

TEST_F(BoardTest, AThemeSwitchRedrawsCellsAndBlocks) {
  OpenSaved(SavedGame({"#"}, {kDot, kNone, kNone}));
  contracts::IThemeService& themes = GameServices::GetThemeService();
  themes.SwitchTheme(contracts::Theme::NIGHT);
  const auto sprite_of = [](const engine::Object& object) {
    return object.Get<engine::SpriteRenderer>()->sprite;
  };
  EXPECT_EQ(sprite_of(Get("GridBlock")), themes.GetBaseSprite());
  EXPECT_EQ(sprite_of(Get("Piece/Block")), themes.GetBlockSprite(game::Type::Piece_1x1));
}

}  // namespace
}  // namespace duovex::test
