/*
 * Drives games to their end and along the ways out of it: restart, menu, undo and the rewarded
 * continue. The tests start from a checkerboard save where one dot is the last possible move, then
 * step time past the delays before the panels. The fake ads decide whether an interstitial or a
 * video is ready and when it finishes, and the tracked events show that a game is reported once.
 */
#include "contracts/services/ihigh_score.h"
#include "game/undo/undo_command_manager.h"
#include "tests/game/game_fixture.h"

namespace duovex::test {
namespace {

// On the checkerboard any two neighbouring cells include a filled one, so a piece with two
// adjacent cells has no room. Derived fixtures rely on this to lose with one move.
class EndingTest : public GameFixture {
 protected:
  // Placing the dot on (1, 0) leaves no room for the square.
  void OpenNearTheEnd(int score) {
    OpenSaved(SavedGame(Checkerboard(), {kDot, kSquare, kNone}, score));
  }
  void Lose() {
    DropAt(0, 1, 0);
    // The end comes with a delay after the drop, so a check made right away would find no panel.
    Wait(1);
  }
  bool IsGameOverPanelUp() { return Find("GameOverPanel/SharePictureButton") != nullptr; }
};

TEST_F(EndingTest, NoRoomEndsTheGameAndPlayingAgainReportsNothingTwice) {
  OpenNearTheEnd(120);
  Lose();
  EXPECT_FALSE(Board().InProgress());
  EXPECT_TRUE(IsGameOverPanelUp());
  EXPECT_THAT(sounds, Contains("gameover_highscore"));
  // A lost game leaves no save behind, so it cannot be resumed.
  EXPECT_EQ(StoredSave(), std::nullopt);
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 121);

  Click("GameOverPanel/RestartButton");
  EXPECT_THAT(BoardRows(), IsEmpty());
  EXPECT_EQ(Board().GameMoveCount(), 0);
  EXPECT_TRUE(CanPickUp(0));
  // The loaded game counts as "midg" and the one after the restart as "newg". The events below
  // appear once each, although the restart also leaves a finished game.
  EXPECT_THAT(Tracked("start", "type"), ElementsAre("midg", "newg"));
  EXPECT_THAT(Tracked("highscore", "score"), ElementsAre("121"));
  EXPECT_THAT(Tracked("gameover", "score"), ElementsAre("121"));
  ASSERT_THAT(Tracked("endgame", "moves_count"), ElementsAre("1"));
  EXPECT_THAT(analytics->Named("endgame")[0].data.Keys(),
              ElementsAre("score", "duration", "moves_count", "skin_id", "lines_cleared",
                          "internet_availability", "star_earn", "star_count"));
  EXPECT_THAT(Tracked("endgame", "duration"), ElementsAre(::testing::MatchesRegex("0\\.[789]")));
}

TEST_F(EndingTest, PiecesDealtByTheLastUpdateCannotBePickedUp) {
  OpenSaved(SavedGame(Checkerboard(), {kDot, kNone, kNone}));
  ads->interstitial_ready = true;
  // The dot was the last piece, so the tray refills, and the new batch is what finds no room.
  DropAt(0, 1, 0);
  Wait(0.2);
  // Controls must still be enabled here, or the refusal below would prove nothing about the ended
  // game.
  ASSERT_TRUE(Board().ControlsEnabled());
  EXPECT_FALSE(CanPickUp(0));
}

TEST_F(EndingTest, ThePanelWaitsForTheInterstitialButNotForEver) {
  OpenNearTheEnd(0);
  ads->interstitial_ready = true;
  DropAt(0, 1, 0);
  Wait(0.5);
  EXPECT_THAT(ads->interstitial_sources, ElementsAre("end_game"));
  EXPECT_FALSE(IsGameOverPanelUp());
  // At 0.75 s the interstitial has still not reported its end, yet the panel opens, so an ad that
  // never reports cannot hold the game up.
  Wait(0.25);
  EXPECT_TRUE(IsGameOverPanelUp());

  ads->FinishInterstitial();
  EXPECT_EQ(Log().Count("[GameOverPanel] Show"), 1) << "a late report changes nothing";
}

TEST_F(EndingTest, ARestartBeginsOnlyAfterItsInterstitial) {
  OpenSaved(SavedGame({"#"}, {kDot, kDot, kNone}, 50));
  ads->interstitial_ready = true;
  Click("PauseButton");
  Tap("GameOverPanel/RestartButton");
  Wait(0.3);
  // The old board is gone and the new one is not made until the ad finishes, so there is no board
  // in between.
  EXPECT_EQ(game::Game::CurrentBoard(), nullptr);
  EXPECT_THAT(ads->interstitial_sources, ElementsAre("pause_game_restart"));

  ads->FinishInterstitial();
  Wait(0.6);
  EXPECT_EQ(Board().Score(), 0);
  EXPECT_EQ(StoredSave()->starting_score, 0);
  // The event carries the score of the abandoned game, not the 0 of the new one.
  EXPECT_THAT(Tracked("restart", "score"), ElementsAre("50"));
  EXPECT_TRUE(CanPickUp(0));
}

TEST_F(EndingTest, AGameLeftForTheMenuResumesAsItWas) {
  OpenSaved(SavedGame({"#########"}, {kDot, kDot, kSquare}, 50));
  // The dot fills the tenth cell of row 0, so the resumed game has to bring back a cleared line
  // and a move count as well as the score.
  DropAt(0, 9, 0);
  const game::GameData left = Board().GetGameData();
  Click("PauseButton");
  Click("GameOverPanel/BackButton");
  EXPECT_EQ(game::Game::CurrentBoard(), nullptr);
  EXPECT_THAT(Tracked("backtoMenu", "lines_cleared"), ElementsAre("1"));

  Click("PlayButton");
  EXPECT_EQ(Board().GetGameData(), left);
  EXPECT_EQ(Board().GameMoveCount(), 1);
  EXPECT_THAT(Tracked("start", "type"), ElementsAre("midg", "midg"));
  EXPECT_TRUE(CanPickUp(1));
}

TEST_F(EndingTest, WithoutAContinuePanelNoOfferIsMade) {
  SetGameConfig({{"RewardedContinue_key", "rewardedPlaybutton"}});
  OpenNearTheEnd(400);
  ads->rewarded_ready = true;
  Click("PauseButton");
  Click("GameOverPanel/BackButton");
  // The board would qualify for an offer with 401 points, 51 blocks and a ready video. With the
  // panel destroyed the loss must go straight to the game over panel instead of waiting for an
  // answer.
  Get("ContinueGamePanel").Destroy();
  Click("PlayButton");
  Lose();
  EXPECT_TRUE(IsGameOverPanelUp());
}

TEST_F(EndingTest, UndoingTheLosingMoveCallsOffTheOffer) {
  SetGameConfig({{"RewardedContinue_key", "rewardedPlaybutton"}});
  OpenNearTheEnd(400);
  ads->rewarded_ready = true;
  DropAt(0, 1, 0);
  // The losing move stops the clock at once, while the offer comes later. The undo falls in that
  // gap and has to cancel the offer and start the clock again.
  ASSERT_EQ(Board().DurationManager().State(), game::DurationState::PAUSED);
  game::UndoCommandManager::Instance().UndoCommand();
  Wait(1);
  EXPECT_THAT(Tracked("rewarded_funnel", "step"), IsEmpty());
  EXPECT_EQ(Board().DurationManager().State(), game::DurationState::RUNNING);
  EXPECT_TRUE(CanPickUp(0));
}

// The defaults describe a game that just qualifies, and each case after the first changes one of
// them, so a failure points at one condition.
struct OfferCase {
  const char* name;
  bool offered;
  // The dot makes this 300, which is enough, while 298 becomes 299, which is not.
  int score = 299;
  // The checkerboard has 50 blocks. Taking 1 away and adding the dot gives 50 again, which is
  // enough; taking 2 away gives 49.
  int blocks_taken_away = 1;
  bool video_ready = true;
  bool used = false;
  const char* key = "rewardedPlaybutton";
  int star_system = 1;
};

// The parameter's printed form becomes the test's name, so a name must be unique and hold letters,
// digits or underscores.
void PrintTo(const OfferCase& offer, std::ostream* out) { *out << offer.name; }

class OfferTest : public EndingTest, public ::testing::WithParamInterface<OfferCase> {};

// The last move adds a block and a point to each case.
INSTANTIATE_TEST_SUITE_P(
    Continue, OfferTest,
    ::testing::Values(OfferCase{"JustEnough", true},
                      OfferCase{.name = "WithoutStars", .offered = true, .star_system = 0},
                      OfferCase{.name = "LowScore", .offered = false, .score = 298},
                      OfferCase{.name = "FewBlocks", .offered = false, .blocks_taken_away = 2},
                      OfferCase{.name = "NoVideo", .offered = false, .video_ready = false},
                      OfferCase{.name = "Used", .offered = false, .used = true},
                      OfferCase{.name = "SwitchedOff", .offered = false, .key = ""}),
    ::testing::PrintToStringParamName());

TEST_P(OfferTest, IsMadeOnlyWhenTheRuleHolds) {
  const OfferCase& offer = GetParam();
  SetGameConfig({{"RewardedContinue_key", offer.key}, {"StarSystemEnabled", offer.star_system}});
  game::GameData data = SavedGame(Checkerboard(), {kDot, kBigSquare, kNone}, offer.score);
  data.initial_blocks.resize(50 - offer.blocks_taken_away);
  data.used_rv_continue = offer.used;
  OpenSaved(data);
  ads->rewarded_ready = offer.video_ready;
  Lose();
  // While an offer is open the game still counts as in progress; without one it has already ended.
  EXPECT_EQ(Board().InProgress(), offer.offered);
  if (!offer.offered) return;

  // Declining the offer ends the game and closes the funnel with "close".
  Click("ContinueGamePanel/BackButton");
  EXPECT_FALSE(Board().InProgress());
  EXPECT_THAT(Tracked("rewarded_funnel", "step"), ElementsAre("visible", "close"));
}

class ContinueTest : public EndingTest {
 protected:
  // The top row is empty, so the flip fills it. The big square fits neither before nor after.
  void LoseAndContinue(std::vector<game::PieceData> piece_set) {
    SetGameConfig({{"RewardedContinue_key", "rewardedCheckmark"}});
    Rows rows = Checkerboard();
    rows[0] = "";
    // The flip turns this row into a single block at column 0. With 40 blocks in rows 1 to 8, 9
    // here and the dot, the board has the 50 blocks that an offer needs.
    rows[9] = ".#########";
    game::GameData data = SavedGame(rows, {kDot, kBigSquare, kNone}, 400);
    data.pieces = std::move(piece_set);
    OpenSaved(data);
    ads->rewarded_ready = true;
    DropAt(0, 5, 2);
    Wait(1);
    Tap("ConfirmButton");
    WatchVideo();
  }
};

TEST_F(ContinueTest, InvertsTheBoardUndisturbedAndDealsPiecesThatFit) {
  // The big square is listed with 1000 against the dot's 1, so three dots in the tray show that
  // pieces without room are passed over.
  LoseAndContinue({{kBigSquare, 1000}, {kDot, 1}});
  // Taken after the video but before the flip is over, as the state that a pause in the middle
  // must leave stored.
  const game::GameData before = *StoredSave();
  Wait(1);
  SaveScreenshot("game_flip");
  EXPECT_FALSE(CanPickUp(1));
  Tap("PauseButton");
  EXPECT_FALSE(Board().IsPauseOpen());
  Minimize();
  EXPECT_EQ(StoredSave(), before) << "a half-inverted board is never saved";
  Restore();

  Wait(2.3);
  EXPECT_TRUE(Board().InProgress());
  EXPECT_EQ(BoardRows().at(0), "");
  EXPECT_EQ(BoardRows().at(9), "#");
  // The dot made 401, and the top row, filled by the flip, clears as one line for 10.
  EXPECT_EQ(Board().Score(), 401 + 10);
  EXPECT_EQ(StoredSave(), Board().GetGameData());
  EXPECT_TRUE(StoredSave()->used_rv_continue);
  EXPECT_EQ(Tray(), (game::Batch{kDot, kDot, kDot}));
  EXPECT_TRUE(CanPickUp(0));
}

TEST_F(ContinueTest, EndsTheGameWhenThePieceSetHasNothingThatFits) {
  LoseAndContinue({{kBigSquare, 1}});
  Wait(3.7);
  // The flip's line is still scored, 401 + 10, before the game ends for want of a piece that fits.
  EXPECT_THAT(Tracked("rewarded_endgame", "score"), ElementsAre("411"));
  Click("GameOverPanel/RestartButton");
  EXPECT_TRUE(CanPickUp(0));
}

}  // namespace
}  // namespace duovex::test
