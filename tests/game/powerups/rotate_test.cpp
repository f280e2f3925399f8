/*
 * Follows the rotate power-up through its states: the free use with its tutorial, the wait, the
 * offer of a video, and the use that a watched video earns. A use covers repeated turns of the
 * tray and is spent by the next placement. Tests that need a later state set it with ChangeUIState
 * rather than play up to it, then read the state, the tray and the tracked events.
 */
#include "contracts/services/itheme_service.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/powerups/rotate_power_up.h"
#include "game/records/shapes.h"
#include "game/undo/undo_command_manager.h"
#include "tests/game/powerups/power_up_fixture.h"

namespace duovex::test {
namespace {

using RotateTest = PowerUpFixture<game::RotatePowerUp>;

const game::Shape kCorner = ShapeOf({"#", "#", "###"}, game::Type::Piece_LongCorner);

TEST_F(RotateTest, TheFreeUseBeginsWithATutorialAndLastsUntilAPlacement) {
  OpenSaved(SavedGame({}, {kDomino, kCorner, kDot}));
  Click("RotateButton");
  SaveScreenshot("rotate_tutorial");
  EXPECT_TRUE(Find("RotateTutorial/Hand"));
  EXPECT_TRUE(Find("Piece/RotateIcon"));
  // The first click has only opened the tutorial: nothing has turned yet, and the pieces cannot be
  // picked up.
  EXPECT_FALSE(CanPickUp(0));
  EXPECT_EQ(Tray()[0], kDomino);

  Tap("RotateButton");
  EXPECT_FALSE(Find("RotateTutorial"));
  EXPECT_FALSE(Board().ControlsEnabled());
  Wait(0.4);
  EXPECT_EQ(Tray()[1], game::RotatePiece(kCorner));
  Click("RotateButton");
  SaveScreenshot("rotate_icons");

  // Two quarter turns have been made by now, one by the tap in the tutorial and one by the click
  // after it. The corner, a left column on a bottom row, therefore lands as a top row with a right
  // column.
  DropAt(1, 0, 0);
  EXPECT_THAT(BoardRows(), ElementsAre("###", "..#", "..#"));
  EXPECT_FALSE(Find("Piece/RotateIcon"));
  EXPECT_EQ(State(), UIState::WaitForW2E);
  EXPECT_THAT(Tracked("rotate_powerup", "state"), ElementsAre("ftue", "ftue_consumed"));
  // The counter goes from 0 to 2, one for each turn, although a single use was spent.
  EXPECT_THAT(Tracked("rotate_powerup", "counter"), ElementsAre("0", "2"));
}

TEST_F(RotateTest, TheWaitIsTwentySecondsOfPlayAndBeginsAgainAfterARestart) {
  OpenSaved(SavedGame({}, {kDomino, kNone, kNone}));
  Subject().ChangeUIState(UIState::WaitForW2E);
  Wait(8);
  SaveScreenshot("rotate_waiting");
  Click("PauseButton");
  Wait(13);
  Tap("ResumeButton");
  // Play adds up to 8 + 11.8 = 19.8 seconds here, and the next 0.4 pass the twenty. Had the 13
  // seconds of the pause counted, the wait would have ended before the game was resumed.
  Wait(11.8);
  EXPECT_EQ(State(), UIState::WaitForW2E);
  Wait(0.4);
  EXPECT_TRUE(Find("RotatePowerUp/W2eBadge"));
  SaveScreenshot("rotate_video");

  KillAndOpen();
  EXPECT_EQ(State(), UIState::WaitForW2E);
}

TEST_F(RotateTest, OnlyAWatchedVideoEarnsAUse) {
  OpenSaved(SavedGame({}, {kDomino, kDot, kNone}));
  Subject().ChangeUIState(UIState::ShowW2E);
  Tap("RotateButton");
  EXPECT_EQ(State(), UIState::ShowW2E) << "no video is loaded";
  Wait(1.6);

  OfferVideo();
  Tap("RotateButton");
  ads->FinishRewardedVideo(/*watched=*/false);
  // A video that is broken off loses the offer, and the wait begins anew.
  EXPECT_EQ(State(), UIState::WaitForW2E);
  Wait(1.6);
  Tap("RotateButton");

  OfferVideo();
  Tap("RotateButton");
  WatchVideo();
  Wait(0.4);
  DropAt(0, 0, 0);
  EXPECT_THAT(BoardRows(), ElementsAre("#", "#"));
  // The tap made during the wait leaves no entry: three offers, three times w2e.
  EXPECT_THAT(Tracked("rotate_powerup", "state"),
              ElementsAre("w2e", "w2e", "w2e", "activated", "consumed"));
  EXPECT_EQ(Tracked("rotate_powerup", "locked").back(), "1");
  EXPECT_THAT(Tracked("reward_video", "status"), ElementsAre("reward_granted"));
}

TEST_F(RotateTest, TheControlsComeBackWhenThereIsNothingLeftToTurn) {
  OpenSaved(SavedGame({}, {kDot, kNone, kNone}));
  DropAt(0, 0, 0);
  Board().Tray().RotatePieces();
  Step(3);
  // The drop emptied the tray, so it is the newly dealt batch that is turning. The undo takes that
  // batch away three frames into the turn, and the controls still have to come back.
  game::UndoCommandManager::Instance().UndoCommand();
  Wait(0.5);
  EXPECT_TRUE(CanPickUp(0));

  Board().Tray().Reset();
  // On an empty tray there is no turn whose end could give the controls back.
  Board().Tray().RotatePieces();
  EXPECT_TRUE(Board().ControlsEnabled());
}

TEST_F(RotateTest, TheIconFollowsTheTheme) {
  OpenSaved(SavedGame({}, {kDot, kNone, kNone}));
  Subject().ChangeUIState(UIState::UsePowerUp);
  // The reference is held across the switch, so the renderer already on screen has to change
  // colour.
  const auto& icon = *Get("RotateIcon").Get<engine::SpriteRenderer>();
  EXPECT_EQ(icon.color.ToHex(), "#404145");
  GameServices::GetThemeService().SwitchTheme(contracts::Theme::FOREST);
  EXPECT_EQ(icon.color, engine::kWhite);
  SaveScreenshot("rotate_dark");
}

TEST_F(RotateTest, TheConfigurationCanHideTheButton) {
  SetGameConfig({{"RotatePieceEnabled", 0}});
  OpenFreshGame();
  EXPECT_FALSE(Find("RotateButton"));
  EXPECT_TRUE(Find("UndoButton"));
}

}  // namespace
}  // namespace duovex::test
