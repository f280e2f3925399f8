/*
 * Drives the tray, the board and the trash through simulated touches and checks where a piece ends
 * up. The fixture turns slots and cells into screen points, and the tests then compare the rows,
 * the tray, the sounds and whether the UI and the controls are on. The last test leaves the screen
 * out and draws from the piece generator directly.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "game/pieces/piece_generator.h"
#include "tests/game/game_fixture.h"

namespace duovex::test {
namespace {

class DragTest : public GameFixture {
 protected:
  bool IsUiOn() { return Get("PauseButton").Get<engine::Button>()->IsInteractable(); }
  void DropInTrash(int slot) {
    Drag(PointOf(slot), Get("TrashIcon").WorldRect().Center());
    Wait(0.4);
  }
};

TEST_F(DragTest, APieceThatDoesNotFitGoesBackToItsSlot) {
  OpenSaved(SavedGame({"", "..#"}, {kSquare, kDot, kNone}));
  const engine::Vec2 home = PointOf(0);
  const engine::Vec2 off_the_board = {540, 1800};
  // The square is two cells wide and high. At (1, 0) it would cover the filled cell (2, 1), at (9,
  // 0) it needs column 10 and at (0, 9) row 10.
  for (engine::Vec2 point :
       {HoldPoint(0, 1, 0), HoldPoint(0, 9, 0), HoldPoint(0, 0, 9), off_the_board}) {
    // Cleared for each point, so that exactly one failure sound has to come from each drag.
    sounds.clear();
    Drag(home, point);
    Wait(0.25);
    EXPECT_THAT(sounds, ElementsAre("move_fail"));
    EXPECT_LT((PointOf(0) - home).Length(), 0.1f);
  }
  EXPECT_THAT(BoardRows(), ElementsAre("", "..#"));
  EXPECT_TRUE(IsUiOn());
}

TEST_F(DragTest, AHeldPieceRidesAboveTheFingerButStaysBelowTheTopBar) {
  OpenSaved(SavedGame({}, {kNone, kBigSquare, kNone}));
  // The touch area is that of the largest piece.
  Press(PointOf(1) + engine::Vec2{140, 140});
  EXPECT_FALSE(IsUiOn());
  MoveTo(engine::Camera::Main().WorldToScreen({1, 0}));
  Wait(0.5);
  const engine::Object& piece = PieceIn(1)->Owner();
  EXPECT_NEAR(piece.Position().x, 1, 0.001);
  EXPECT_NEAR(piece.Position().y, 5.27 / 3 + 3.12 / 2 - 0.5, 0.001);
  EXPECT_NEAR(piece.LocalScale().x, 1, 0.001);
  SaveScreenshot("game_dragging");

  MoveTo({540, 1900});
  Wait(0.5);
  // The finger is far higher now, but the piece stops where its position plus 1.56 reaches about
  // 7.826, that is at about 6.266.
  EXPECT_NEAR(piece.Position().y + 3.12 / 2, 0.75 * 10.4346, 0.001);
}

TEST_F(DragTest, LosingTheControlsOrPausingLetsGoOfAHeldPiece) {
  OpenSaved(SavedGame({}, {kDot, kNone, kNone}));
  const std::function<void()> interruptions[] = {
      [&] { Board().DisableControls(), Board().EnableControls(); },
      [&] { Minimize(), Restore(); },
  };
  // The release comes over a cell where the dot would fit, so an empty board shows that the piece
  // had been let go before. Each pass leaves the dot in its slot for the next one.
  for (const auto& interrupt : interruptions) {
    const engine::Vec2 target = HoldPoint(0, 4, 4);
    Press(PointOf(0));
    MoveTo(target);
    Wait(0.3);
    interrupt();
    Release(target);
    Wait(0.3);
    EXPECT_THAT(BoardRows(), IsEmpty());
    EXPECT_TRUE(IsUiOn());
    EXPECT_TRUE(CanPickUp(0));
  }
}

TEST_F(DragTest, TwoDisablesNeedTwoEnablesAndSpareEnablesDoNotCount) {
  OpenSaved(SavedGame({}, {kDot, kNone, kNone}));
  // If this spare enable were counted, the single one after the two disables would already give
  // the controls back, and the first check would fail.
  Board().EnableControls();
  Board().DisableControls();
  Board().DisableControls();
  Board().EnableControls();
  EXPECT_FALSE(CanPickUp(0));
  Board().EnableControls();
  EXPECT_TRUE(CanPickUp(0));
}

TEST_F(DragTest, TheTrashTakesPiecesUntilItIsFull) {
  SetGameConfig({{"TrashCan", 1}});
  OpenSaved(SavedGame({}, {kDot, kSquare, kNone}));
  DropInTrash(0);
  EXPECT_EQ(StoredSave()->current_pieces, (game::Batch{kNone, kSquare, kNone}));
  EXPECT_EQ(Board().GameMoveCount(), 0);
  EXPECT_TRUE(IsUiOn());

  // This empties the tray, so a new batch of dominoes is dealt at once. The next drop takes its
  // first piece, which leaves two.
  DropInTrash(1);
  DropInTrash(0);
  EXPECT_EQ(Tray(), (game::Batch{kNone, kDomino, kDomino}));

  // A new game shows the full can, to offer its refill.
  Click("PauseButton");
  Click("GameOverPanel/RestartButton");
  // The can is still full after the restart: the piece goes back and the tray keeps its three.
  DropInTrash(1);
  EXPECT_EQ(sounds.back(), "move_fail");
  EXPECT_EQ(Board().Tray().GetPieceCount(), 3);
  EXPECT_TRUE(Find("VideoPlaceHolder"));
}

TEST(PieceGenerator, DrawsByWeight) {
  EngineHarness engine;
  const game::PieceGenerator generator({{kDot, 3}, {kSquare, 0}, {kDomino, 1}});
  std::map<game::Shape, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[generator.GeneratePiece()];
  // Weights of 3, 0 and 1 give the dot three draws in four, so 3000 of 4000. The standard
  // deviation is about 27, which puts the margin of 100 beyond three of them.
  EXPECT_NEAR(drawn[kDot], 3000, 100);
  EXPECT_EQ(drawn[kSquare], 0);
  EXPECT_THROW(game::PieceGenerator({}).GeneratePiece(), std::runtime_error);
}

}  // namespace
}  // namespace duovex::test
