/*
 * Checks that an undo restores the game exactly as it was before the last move: blocks, tray,
 * score and the stars that the move earned. Most tests save a GameData, make a move, undo it and
 * compare the whole record. The undo is reached either through Commands(), which skips the button,
 * or through the power-up with its tutorial, videos and delay. Commands and dealt batches are also
 * kept in the store, under CommandBufferData and TrayBufferData, so many tests kill or close the
 * app between the move and the undo, or edit the stored text and load it again.
 */
#include <filesystem>

#include "contracts/services/istar.h"
#include "game/powerups/undo_power_up.h"
#include "game/undo/undo_command_manager.h"
#include "support/json.h"
#include "tests/game/powerups/power_up_fixture.h"

namespace duovex::test {
namespace {

using support::JsonValue;

class UndoTest : public PowerUpFixture<game::UndoPowerUp> {
 protected:
  static game::UndoCommandManager& Commands() { return game::UndoCommandManager::Instance(); }

  // Long enough for the undo to finish: 0.4 seconds after it starts the controls are still off, at
  // 0.9 the old state is back.
  void Undo() {
    Commands().UndoCommand();
    Wait(0.9);
  }

  static int Stars() { return GameServices::GetStarService().GetStarCount(); }

  // Empties the data folder while the app is down, so that the next launch starts with no stars
  // and with the free undo unspent.
  void OpenOnANewInstall(const game::GameData& saved) {
    Kill();
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
      std::filesystem::remove_all(entry);
    }
    Launch();
    OpenSaved(saved);
  }

  // A dot at (9, 0) clears the top row, and the inversion leaves room for a domino.
  inline static const game::GameData kBeforeInversion =
      SavedGame({"#########", "", ".##"}, {kDot, kSquare, kNone});

  // The continue's flip, once it is over.
  void Invert() {
    // Filled cells in every row and column, so that the inversion completes no line.
    Rows diagonal;
    // Row y holds one block at column (y + 4) % 10: column 4 in row 0, column 0 in row 6. The flip
    // turns row 0 into "####.#####", one gap in each row and column.
    for (int y = 0; y < 10; ++y) diagonal.push_back(std::string((y + 4) % 10, '.') + "#");
    Board().Grid().SetInitialBlocks(CellsOf(diagonal), /*can_animate=*/false);
    Board().ContinueAfterRv();
    Wait(3.2);
  }
};

TEST_F(UndoTest, TheFreeUseHasATutorialOfTwoSteps) {
  const game::GameData before = SavedGame({"#"}, {kDot, kSquare, kNone}, 5);
  OpenSaved(before);
  EXPECT_EQ(State(), UIState::NonInteractive);
  DropAt(1, 4, 4);
  EXPECT_TRUE(Find("UndoPowerUp/FreeBadge"));

  Click("UndoButton");
  SaveScreenshot("undo_tutorial_1");
  Click("UndoButton");
  // The score was 5 and the square added one point for each of its 4 cells. It is still 9, so this
  // second click has undone nothing.
  EXPECT_EQ(Board().Score(), 9) << "the first step covers the button";
  Click("FTUEUndoAcceptButton");
  SaveScreenshot("undo_tutorial_2");
  Click("UndoButton");

  EXPECT_EQ(Board().GetGameData(), before);
  EXPECT_EQ(Board().GameMoveCount(), 0);
  EXPECT_EQ(State(), UIState::NonInteractive);
  EXPECT_THAT(Tracked("undo_powerup", "state"), ElementsAre("ftue", "ftue_consumed"));
  DropAt(0, 5, 5);
  // With the free use gone, the next move leads to the wait for a video.
  EXPECT_EQ(State(), UIState::WaitForW2E);
}

TEST_F(UndoTest, AClearedLineIsShownWholeBeforeThePieceLeaves) {
  const game::GameData before = SavedGame({"########"}, {kSquare, kDot, kNone}, 95);
  OpenSaved(before);
  DropAt(0, 8, 0);
  ASSERT_EQ(GameServices::GetStarService().GetStarCount(), 1);

  Commands().UndoCommand();
  Wait(0.4);
  // The square at (8, 0) completed the top row. Halfway through the undo that row is back and
  // full, with the square's lower half below it.
  EXPECT_THAT(BoardRows(), ElementsAre("##########", "........##"));
  EXPECT_FALSE(Board().ControlsEnabled());
  Wait(0.5);
  EXPECT_EQ(Board().GetGameData(), before);
  EXPECT_EQ(GameServices::GetStarService().GetStarCount(), 0);
  EXPECT_TRUE(CanPickUp(0));
}

// What comes after the move, a video's stars here, stays when the move is undone, also with a
// command that an earlier version stored without the stars of its move.
TEST_F(UndoTest, AnUndoTakesBackOnlyTheStarsThatItsMoveEarned) {
  const game::GameData before = SavedGame({"########"}, {kSquare, kDot, kNone}, 95);
  OpenSaved(before);
  GameServices::GetStarService().SetStarCount(40);
  DropAt(0, 8, 0);
  ASSERT_EQ(Stars(), 41);
  Click("PauseButton");
  ads->rewarded_ready = true;
  Click("GameOverPanel/BackButton");
  Click("MainMenu/RewardedVideoButton");
  WatchVideo();
  ASSERT_EQ(Stars(), 56);
  Click("PlayButton");
  Undo();
  EXPECT_EQ(Board().GetGameData(), before);
  // 40 stars, 1 for the move and 15 for the video make 56. The undo takes back the 1 and keeps the
  // 15.
  EXPECT_EQ(Stars(), 55);

  Close();
  Launch();
  Open();
  EXPECT_EQ(Stars(), 55);
  DropAt(0, 8, 0);
  JsonValue stored = JsonValue::parse(Db().GetString("CommandBufferData"));
  ASSERT_EQ(stored["Items"][0]["StarsEarned"], 1);
  // Without this entry the undo cannot tell what the move earned, so it restores the board and
  // leaves the 56 stars alone.
  stored["Items"][0].erase("StarsEarned");
  Db().SetString("CommandBufferData", stored.dump());
  // Makes the running manager take over the edited text.
  Commands().LoadBuffers();
  Undo();
  EXPECT_EQ(Board().GetGameData(), before);
  EXPECT_EQ(Stars(), 56);
}

TEST_F(UndoTest, LeavingTheAppHalfWayThroughSavesTheFinishedUndo) {
  const game::GameData before = SavedGame({"########"}, {kSquare, kDot, kNone}, 95);
  OpenSaved(before);
  DropAt(0, 8, 0);
  Commands().UndoCommand();
  // At this point the undo is still being shown. What gets saved must be its result, with the
  // command already spent, or the same move could be undone twice.
  Wait(0.2);
  Minimize();
  KillAndOpen();
  EXPECT_EQ(Board().GetGameData(), before);
  EXPECT_FALSE(Commands().CanUndo());
}

TEST_F(UndoTest, ABatchThatWasTakenBackIsDealtAgainEvenAfterARestart) {
  game::GameData data = SavedGame({}, {kNone, kDot, kNone});
  // Bars of several lengths make it unlikely that two separate draws give the same batch.
  for (const char* row : {"#", "###", "####", "#####"}) data.pieces.push_back({ShapeOf({row}), 1});
  OpenSaved(data);
  DropAt(1, 0, 0);
  const game::Batch dealt = Tray();
  Undo();
  EXPECT_EQ(Tray(), data.current_pieces);

  Close();
  // A new seed, so that an equal batch has to come from the store and not from the same random
  // numbers.
  Options().seed = 99;
  Launch();
  Open();
  DropAt(1, 5, 5);
  EXPECT_EQ(Tray(), dealt);
}

TEST_F(UndoTest, AfterAKillItIsTheLastMoveThatIsUndone) {
  OpenSaved(SavedGame({}, {kDot, kSquare, kDomino}));
  DropAt(0, 0, 0);
  // Leaving the app and coming back between the moves must not make the first one the move that
  // the undo returns to.
  Minimize();
  Restore();
  const game::GameData before_last = Board().GetGameData();
  DropAt(1, 4, 4);
  KillAndOpen();
  Undo();
  EXPECT_EQ(Board().GetGameData(), before_last);
}

TEST_F(UndoTest, AnInvertedBoardIsUndoneToTheOneBeforeTheMove) {
  const game::GameData before = kBeforeInversion;
  OpenSaved(before);
  DropAt(0, 9, 0);
  SaveScreenshot("undo_inversion_1_moved");
  Invert();
  ASSERT_EQ(BoardRows().at(0), "####.#####");
  SaveScreenshot("undo_inversion_2_inverted");

  Undo();
  SaveScreenshot("undo_inversion_3_undone");
  // The kinds of the blocks too, and the pieces that the continue had taken from the tray.
  EXPECT_EQ(Board().GetGameData(), before);
  // Compared again half a second later, to catch a change that arrives after the undo seems
  // finished.
  Wait(0.5);
  EXPECT_EQ(Board().GetGameData(), before);
  EXPECT_TRUE(CanPickUp(1));
}

// A kill at any moment leaves either the move undone and the undo spent, or the move standing and
// the undo still to be had, never the move standing and the undo gone.
TEST_F(UndoTest, AKillKeepsTheMoveAndTheUndoTogether) {
  struct Scene {
    const char* name;
    game::GameData before;
    int x, y;
    bool inverted = false;
  };
  const Scene scenes[] = {
      {"a plain move", SavedGame({"#"}, {kSquare, kDot, kNone}, 5), 4, 4},
      {"a cleared line", SavedGame({"########"}, {kSquare, kDot, kNone}, 95), 8, 0},
      {"an inverted board", kBeforeInversion, 9, 0, true},
  };
  for (const Scene& scene : scenes) {
    for (const bool video : {false, true}) {
      // With a video, 0 and 1 lie around the frame that stores the reward, and 40 and 80 around
      // the second, 60 frames, after which the undo comes. The higher counts fall later still.
      for (const int frames : {0, 1, 10, 40, 80, 110, 200}) {
        SCOPED_TRACE(testing::Message()
                     << scene.name << (video ? ", video, " : ", free, ") << frames << " frames");
        // The free undo comes once per install, so each case needs a new one.
        OpenOnANewInstall(scene.before);
        DropAt(0, scene.x, scene.y);
        if (scene.inverted) Invert();
        const game::GameData after = Board().GetGameData();
        const int stars_after = Stars();
        if (video) {
          OfferVideo();
          Tap("UndoButton");
          WatchVideo();
        } else {
          Click("UndoButton");
          // Lands on the first step of the tutorial, which covers the button, and so changes
          // nothing.
          Click("UndoButton");
          Click("FTUEUndoAcceptButton");
          Tap("UndoButton");
        }
        Step(frames);
        KillAndOpen();

        // The earned undo comes a second after the video. The frame of the reward stores it.
        const bool undone = !video || frames > 60;
        const bool earned = video && frames > 0;
        // Killed 40 frames after a video, the move stands and the use is earned, so a tap is
        // enough. Killed at 0 frames the reward was not stored, and another video has to be
        // watched. The free undo counts as done even at 0 frames.
        if (!undone) {
          EXPECT_EQ(Board().GetGameData(), after);
          EXPECT_EQ(Stars(), stars_after);
          EXPECT_EQ(State(), earned ? UIState::UsePowerUp : UIState::WaitForW2E);
          if (!earned) OfferVideo();
          Tap("UndoButton");
          if (!earned) WatchVideo();
          Wait(1.9);
          // Counts the videos since the relaunch: an earned use must not ask for a second one.
          EXPECT_EQ(ads->rewarded_shows.size(), earned ? 0u : 1u);
          EXPECT_THAT(Tracked("undo_powerup", "state"), Contains("consumed"));
        }
        EXPECT_EQ(Board().GetGameData(), scene.before);
        EXPECT_EQ(Stars(), 0);
        EXPECT_FALSE(Commands().CanUndo());
        EXPECT_EQ(State(), UIState::NonInteractive);
      }
    }
  }
}

TEST_F(UndoTest, AnEarnedUndoComesASecondLaterUnlessTheGameIsOver) {
  OpenSaved(SavedGame(Checkerboard(), {kDot, kDot, kSquare}));
  DropAt(0, 1, 0);
  OfferVideo();
  Tap("UndoButton");
  WatchVideo();
  Wait(0.9);
  EXPECT_EQ(Board().Score(), 1);
  Wait(0.5);
  EXPECT_EQ(Board().Score(), 0);
  EXPECT_THAT(Tracked("undo_powerup", "state"), ElementsAre("w2e", "consumed"));

  // A click in that second undoes at once, and only once.
  DropAt(0, 1, 0);
  OfferVideo();
  Tap("UndoButton");
  WatchVideo();
  Tap("UndoButton");
  EXPECT_EQ(Board().Score(), 0);
  // Goes past the moment at which the delayed undo was due. If it still ran, it would find the
  // buffer empty and log the line below.
  Wait(1.5);
  EXPECT_FALSE(Log().Contains("=> Undo called when CommandBuffer is empty."));
  EXPECT_EQ(ads->rewarded_shows.size(), 2u);

  DropAt(0, 1, 0);
  OfferVideo();
  Tap("UndoButton");
  WatchVideo();
  // The second dot leaves only the square, which has no room on the checkerboard, so the game ends
  // before the second is over. The score of 2 shows that both moves stand.
  DropAt(1, 3, 0);
  Wait(1.5);
  EXPECT_FALSE(Board().InProgress());
  EXPECT_EQ(Board().Score(), 2);
}

TEST_F(UndoTest, DamagedBuffersAreDropped) {
  OpenSaved(SavedGame({"#"}, {kDot, kDot, kNone}));
  DropAt(0, 1, 0);
  const std::string good = Db().GetString("CommandBufferData");
  // Each case changes one value in a fresh copy of the good text. An empty path replaces the whole
  // command.
  const auto damaged = [&](const std::string& path, JsonValue value) {
    JsonValue json = JsonValue::parse(good);
    json[JsonValue::json_pointer("/Items/0" + path)] = value;
    return json.dump();
  };
  const auto loads = [&](const std::string& commands, const std::string& batches) {
    Db().SetString("CommandBufferData", commands);
    Db().SetString("TrayBufferData", batches);
    Commands().LoadBuffers();
    return Commands().CanUndo();
  };

  EXPECT_TRUE(loads(good, "[]"));
  // The good move put a dot at (1, 0), next to the block at (0, 0). The damage is text that does
  // not parse, an absent command, cells off the grid, a dot on the filled cell, a slot past 2, a
  // piece without cells and negative stars.
  for (const std::string& commands :
       {std::string("{oops"), damaged("", nullptr), damaged("/GameSnapshot/InitialBlocks/0/X", 12),
        damaged("/PlacedPiece/PlacedBlocks/0/Y", -1), damaged("/PlacedPiece/PlacedBlocks/0/X", 0),
        damaged("/PlacedPiece/Index", 3), damaged("/PlacedPiece/PieceData/0/0", 0),
        damaged("/StarsEarned", -1)}) {
    EXPECT_FALSE(loads(commands, "[]")) << commands;
  }
  // A sound command is dropped along with bad batches: broken text, a number, a batch without
  // pieces and a shape that is not 5 by 5.
  for (const char* batches : {"oops", "7", "[[null,null,null]]", "[[[[1]],null,null]]"}) {
    EXPECT_FALSE(loads(good, batches)) << batches;
  }
}

TEST_F(UndoTest, ANewGameHasNothingToUndo) {
  OpenSaved(SavedGame({}, {kDot, kDot, kNone}));
  DropAt(0, 0, 0);
  Click("PauseButton");
  Click("GameOverPanel/RestartButton");
  EXPECT_EQ(State(), UIState::NonInteractive);
  // The button does not respond in this state, so the power-up is called directly. The callback
  // that reports a use must not run.
  Subject().UsePowerUp([] { FAIL(); });
  EXPECT_TRUE(Log().Contains("=> Undo called when CommandBuffer is empty."));
}

}  // namespace
}  // namespace duovex::test
