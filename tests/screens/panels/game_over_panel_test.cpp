/*
 * Covers the panel that serves both as pause menu and as game over screen, and the offer to
 * continue a lost game by watching a video. Most tests play or lose a game, leave the panel by one
 * of its buttons and check that the board's controls come back. The fake ad manager holds an
 * interstitial or video open until the test finishes it, which exposes the time in between. Many
 * cases send a second input in that gap or during a slide, where a late callback could reopen a
 * panel or end a game twice.
 */
#include "contracts/services/igame_setting.h"
#include "contracts/services/istar.h"
#include "engine/core/device.h"
#include "screens/panels/continue_game_panel.h"
#include "tests/screens/screens_fixture.h"

namespace duovex::screens {
namespace {

using enum GameOverPanelType;
using GameOverPanelTest = ScreensTest;

TEST_F(GameOverPanelTest, ALossShowsTheScoreAndPlayAgainStartsAfresh) {
  Open();
  Lose(1234);
  ASSERT_TRUE(Panel().IsShownAs(OVER));
  EXPECT_THAT(ui_enabled, ElementsAre(true, true, true));
  EXPECT_EQ(TextOf("GameOverPanel/ScoreLabel"), "1234");
  EXPECT_NEAR(Panel().score_container->LocalPosition().y, 480, 0.01);
  EXPECT_FALSE(Find("ResumeButton"));
  // A lost game must not be offered for resuming at the next start.
  EXPECT_FALSE(GameServices::GetGameSettings().HasSavedGame());

  // Emptied so that the list below holds only the changes caused by the restart.
  ui_enabled.clear();
  Click("RestartButton");
  EXPECT_THAT(ui_enabled, ElementsAre(false, true, false));
  EXPECT_FALSE(Find("GameOverPanel/Container"));
  EXPECT_FALSE(Find("GameOverBottomPanel"));
  EXPECT_EQ(TextOf("InGame/Score"), "0");
  EXPECT_EQ(TextOf("InGame/HighScore"), "1234");
  Settle();
  EXPECT_TRUE(CanPickUpAPiece());

  Click("PauseButton");
  // Pausing the new game leaves the score of the last finished one in place.
  EXPECT_EQ(Panel().LastScore(), 1234);
  EXPECT_NEAR(Panel().buttons_container->LocalPosition().y, 45, 0.01);
  EXPECT_FALSE(Find("SharePictureButton"));
}

// The board's picture is square-cornered, so it must sit inside the card's rounded corners, a
// pixel to spare, or their curve shows a notch.
TEST_F(GameOverPanelTest, TheBoardsPictureStaysWithinTheCardsRoundedCorners) {
  Open();
  Lose(1234);
  const engine::Image& picture = *Panel().share_image;
  ASSERT_TRUE(picture.sprite);
  const engine::Rect box = picture.Owner().WorldRect();
  const engine::Vec2 natural = picture.sprite.NaturalSize();
  // The picture keeps its proportions inside its box, so the smaller ratio wins. An 800 by 1000
  // picture in a 400 by 400 box gets 0.4 and is drawn 320 by 400, its corner 160 and 200 from the
  // centre.
  const float fit = std::min(box.width / natural.x, box.height / natural.y);
  const engine::Vec2 corner = box.Center() + natural * fit / 2;

  const engine::Image& card = *Panel().score;
  const engine::Rect area = card.Owner().WorldRect();
  // The radius is given in the card's own units, so it is scaled like the card: 40 on a card 500
  // wide that appears 250 wide becomes 20.
  const float radius = card.corner_radius * area.width / card.Owner().Size().x;
  // The centre of the circle that rounds the card's maximum corner.
  const engine::Vec2 centre = area.Max() - engine::Vec2{radius, radius};
  // The size of one pixel in screen units when the picture is 540 pixels wide; a screen width of
  // 1080 gives 2.
  const float pixel = engine::Screen::kWidth / 540.f;
  // The distance check below means something only beyond the circle's centre on both axes, where
  // the curve is the card's edge.
  ASSERT_GT(corner.x, centre.x);
  ASSERT_GT(corner.y, centre.y);
  EXPECT_LE((corner - centre).Length(), radius - pixel);
}

TEST_F(GameOverPanelTest, ResumeAndRestartWaitForTheirInterstitials) {
  Open();
  Play(Chequered(40, 1));
  ads->interstitial_ready = true;
  Click("PauseButton");
  Click("ResumeButton");
  // The panel stays up, and the game paused, until the interstitial is finished.
  EXPECT_TRUE(Panel().IsShown());
  ads->FinishInterstitial();
  Settle();
  EXPECT_THAT(Types("ui"), ElementsAre("pause", "resume"));
  EXPECT_TRUE(CanPickUpAPiece());

  Click("PauseButton");
  Tap("RestartButton");
  Wait(0.3);
  EXPECT_TRUE(Panel().IsShown());
  // The other buttons are locked during the wait, so a restart cannot be crossed by a resume.
  EXPECT_FALSE(Panel().resume_button->interactable);
  ads->FinishInterstitial();
  Wait(1.5);
  EXPECT_THAT(ads->interstitial_sources, ElementsAre("pause_game_resume", "pause_game_restart"));
  EXPECT_EQ(Board().Score(), 0);
  EXPECT_TRUE(CanPickUpAPiece());
}

TEST_F(GameOverPanelTest, NothingInterruptsTheSlideHome) {
  Open();
  Lose(10);
  Tap("GameOverPanel/BackButton");
  // This tap and the back key both land during the slide to the menu and must be ignored.
  Tap("RestartButton");
  Back();
  EXPECT_FALSE(HasBoard());
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_TRUE(Find("MainMenu"));
}

TEST_F(GameOverPanelTest, AGameThatIsWaitingForItsInterstitialToGoHomeCannotBePaused) {
  Open();
  Play();
  ads->interstitial_ready = true;
  Click("PauseButton");
  Tap("GameOverPanel/BackButton");
  // The way home is already chosen, so neither the back key nor the pause button may bring the
  // panel up again.
  PressBack();
  Click("PauseButton");
  Tap("PauseButton");
  Settle();
  EXPECT_TRUE(Find("MainMenu"));
  EXPECT_FALSE(Panel().IsShown());
}

TEST_F(GameOverPanelTest, ButtonsThatAreSlidingAwayDoNothing) {
  Open();
  Play();
  Click("PauseButton");
  Tap("ResumeButton");
  // Resume has been tapped and the panel is on its way out; opening the browser now would leave
  // the game without controls.
  Click("GameOverPanel/ThemeButton");
  EXPECT_TRUE(CanPickUpAPiece());
}

TEST_F(GameOverPanelTest, TheControlsComeBackAfterTheThemeBrowserEvenIfGivenBackEarly) {
  Open();
  for (const bool early : {true, false}) {
    SCOPED_TRACE(early);
    Play();
    Back();
    // Gives the controls back while the panel is still up, before the browser opens. That case
    // records one more change, six against five, and both must end with the controls on.
    if (early) Board().EnableControls();
    ui_enabled.clear();
    Click("GameOverPanel/ThemeButton");
    Click("ThemeBrowser/NIGHT");
    Click("ResumeButton");
    EXPECT_EQ(ui_enabled.size(), early ? 6u : 5u);
    EXPECT_TRUE(CanPickUpAPiece());
    Back();
    Click("GameOverPanel/BackButton");
  }
}

TEST_F(GameOverPanelTest, APanelShownAgainWhileItSlidesOutStaysVisible) {
  Open();
  Play();
  Back();
  PressBack();
  Wait(0.33);
  // Pauses again while the panel still slides out. The end of the old slide must not hide the
  // panel that is now wanted.
  Back();
  EXPECT_TRUE(Panel().IsShownAs(PAUSE));
  Click("ResumeButton");
  EXPECT_TRUE(CanPickUpAPiece());
}

TEST_F(GameOverPanelTest, PeekingHidesThePanelOnlyWhileTheButtonIsHeld) {
  Open();
  Lose(10);
  // Kept because the panel disappears while the button is held, yet the release has to happen at
  // the same place.
  const engine::Vec2 peek = Get("GameOverBottomPanel/PeekButton").Position();
  Press(peek);
  EXPECT_FALSE(Find("GameOverPanel/Container"));
  EXPECT_FALSE(Find("PauseButton"));
  Release(peek);
  EXPECT_TRUE(Find("GameOverPanel/Container"));

  Press(peek);
  // Goes home with the button still held, so the release must not bring back a panel whose game is
  // over. The next game must also get its pause button back.
  Back();
  Release(peek);
  EXPECT_FALSE(Find("GameOverPanel/Container"));
  Play();
  EXPECT_TRUE(Find("PauseButton"));
}

TEST_F(GameOverPanelTest, ReportsTheStarsOfTheScoreApartFromThoseOfTheVideo) {
  Open();
  GameServices::GetStarService().AddStar(2);
  Lose(10);
  Click("GameOverPanel/RewardedVideoButton");
  ads->FinishRewardedVideo(true);

  // 2 stars from before the loss plus 15 for the video. They are reported as two events, and the
  // second carries only the 15.
  EXPECT_EQ(TextOf("GameOverPanel/Stars"), "17");
  EXPECT_EQ(ads->rewarded_shows.at(0).first, contracts::RewardedSurfaces::GameOverEarnStar);
  EXPECT_THAT(Types("economy_earn"), ElementsAre("en", "end_rewarded"));
  EXPECT_EQ(analytics->Named("economy_earn").at(1)["amount"], "15");
}

TEST_F(GameOverPanelTest, ALostGameCannotBePausedWhileItWaitsForTheInterstitial) {
  Open();
  Play();
  ads->interstitial_ready = true;
  Board().GameOver(/*back=*/false, /*game_over=*/true, /*did_restart=*/false);
  // The game is over but the panel waits for the interstitial; a pause here would put the wrong
  // panel up.
  UIManager::Instance().onGameSettingsClick();
  EXPECT_FALSE(Panel().IsShown());
  Wait(1);
  EXPECT_TRUE(Panel().IsShownAs(OVER));
}

// Starts from a game lost at 640 points with the continue offer on screen.
class ContinuePanelTest : public ScreensTest {
 protected:
  // `look` selects the variant of the offer. A failed assertion in here ends only this helper, and
  // the calling test runs on.
  void OpenOffer(const std::string& look = "rewardedPlaybutton", int star_system = 1) {
    Open({{"RewardedContinue_key", look}, {"StarSystemEnabled", star_system}});
    Lose(640);
    ASSERT_TRUE(ContinueGamePanel::Instance().IsShown());
  }

  // Lists the steps reported for the offer in the order they were sent.
  std::vector<std::string> Funnel() const {
    std::vector<std::string> steps;
    for (const auto& event : analytics->Named("rewarded_funnel")) steps.push_back(event["step"]);
    return steps;
  }
};

TEST_F(ContinuePanelTest, AWatchedVideoContinuesTheGameEvenWithoutStars) {
  OpenOffer("rewardedCheckmark", 0);
  EXPECT_TRUE(Find("TextShort") && Find("Checkmark") && !Find("TextLong"));
  Click("ConfirmButton");
  // "success" is reported on confirming, before the video has ended; a video that fails later does
  // not take it back.
  EXPECT_THAT(Funnel(), ElementsAre("visible", "success"));

  ads->FinishRewardedVideo(true);
  Click("ContinueGamePanel/BackButton");
  EXPECT_TRUE(Board().IsFlipAnimationPlaying());
  EXPECT_TRUE(Board().InProgress()) << "a late decline is ignored";
}

TEST_F(ContinuePanelTest, AfterAFailedVideoOnlyDeclineWorksAndItEndsTheGameOnce) {
  OpenOffer();
  EXPECT_TRUE(Find("TextLong") && !Find("Checkmark"));
  Click("ConfirmButton");
  ads->FinishRewardedVideo(false);
  Wait(1.5);
  // The failed video has used up the offer, so a second confirm must not show another.
  Click("ConfirmButton");
  EXPECT_EQ(ads->rewarded_shows.size(), 1u);

  ads->interstitial_ready = true;
  Tap("ContinueGamePanel/BackButton");
  EXPECT_EQ(TextOf("GameOverPanel/ScoreLabel"), "640") << "before the board announces it";
  // Declines again while the first decline still waits for its interstitial; the end of the game
  // must be reported once.
  ContinueGamePanel::Instance().back_button->on_click.emit();
  EXPECT_EQ(analytics->Named("endgame").size(), 1u);
  EXPECT_THAT(Funnel(), ElementsAre("visible", "success", "close"));
}

TEST_F(ContinuePanelTest, ALossThatThePlayerHasLeftIsNotAnnouncedAfterwards) {
  OpenOffer();
  ads->interstitial_ready = true;
  for (engine::Button* way_out : {Panel().back_button, Panel().restart_button}) {
    SCOPED_TRACE(way_out->Owner().Name());
    // Going home in the first round removes the board, so the second needs a new loss. Restart
    // comes last, which is why the checks after the loop find a fresh game.
    if (!HasBoard()) Lose(640);
    Tap("ContinueGamePanel/BackButton");
    // Emitted directly, as the panel is not yet shown when the player leaves. The wait then gives
    // the pending announcement time to appear if it were still alive.
    way_out->on_click.emit();
    Wait(1.5);
    ASSERT_FALSE(Panel().IsShown());
  }
  EXPECT_EQ(TextOf("InGame/Score"), "0");
  EXPECT_TRUE(GameServices::GetGameSettings().HasSavedGame());
  EXPECT_TRUE(CanPickUpAPiece());
}

TEST_F(ContinuePanelTest, ATutorialOpenedJustBeforeTheOfferEndsWithItsGame) {
  Open({{"RewardedContinue_key", "rewardedPlaybutton"}});
  contracts::GameData game = Chequered(640, 2);
  // Swaps in a piece that can still be placed. Dropping it ends the game, and the undo click gets
  // in just before the offer appears.
  game.current_pieces->at(0) = Chequered(0, 1).current_pieces->at(0);
  Play(game);
  DropAt(0, 1, 0);
  Click("UndoButton");
  ASSERT_TRUE(Find("UndoTutorial"));

  Settle();
  Click("ContinueGamePanel/BackButton");
  Click("RestartButton");
  Settle();
  EXPECT_FALSE(Find("UndoTutorial"));
  EXPECT_TRUE(CanPickUpAPiece());
}

TEST_F(ContinuePanelTest, TheOfferClosesWithItsBoard) {
  OpenOffer();
  for (const char* way_out : {"GameOverPanel/BackButton", "RestartButton"}) {
    SCOPED_TRACE(way_out);
    if (!HasBoard()) Lose(640);
    // Opens the pause panel while the offer is up, so that the game is left without answering it.
    Back();
    Click(way_out);
    Settle();
    EXPECT_FALSE(Find("ContinueGamePanel/Container"));
    EXPECT_FALSE(Find("ContinueGameBottomPanel"));
  }
  EXPECT_TRUE(CanPickUpAPiece());
}

}  // namespace

}  // namespace duovex::screens
