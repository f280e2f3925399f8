/*
 * Exercises the UI manager through the running screens: resuming, stars and records, the back key,
 * and the sliding bottom menu. Scores are mostly published as events on the UI bridge, so the
 * interface reacts without a piece being placed. Saved values go into the store before Open, and a
 * restart of the engine followed by another Open stands for closing and reopening the app. Several
 * tests depend on timing, sending a second input before the first has run its course.
 */
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/igame_screen_data.h"
#include "contracts/services/istar.h"
#include "framework/events/ui_bridge.h"
#include "screens/panels/star_animation.h"
#include "screens/themes/theme_browser.h"
#include "tests/screens/screens_fixture.h"

namespace duovex::screens {
namespace {

class UIManagerTest : public ScreensTest {
 protected:
  // Tells the interface about a score without touching the board, whose own score stays as it was.
  static void Score(int score) {
    framework::UIBridge::PublishEvent(framework::GameEvent::ScoreUpdate, {{"score", score}});
  }
  static int Stars() { return GameServices::GetStarService().GetStarCount(); }
  static std::string ScreenName() {
    return GameServices::GetGameScreenDataProvider().GetCurrentScreenName().value_or("");
  }
  // Call it before Open, so that the value is there when the interface reads it.
  void StoreHighScore(int score) {
    Store([score](auto& store) { store.SetLong("highscore", score); });
  }
};

TEST_F(UIManagerTest, OpensOnTheMenuWithItsNumbersAndResumesIntoTheGame) {
  StoreHighScore(4321);
  Store([](auto& store) { store.SetInt("bestChallengeScore", 77); });
  Open();

  EXPECT_FALSE(Find("Splash"));
  EXPECT_EQ(ScreenName(), "main_screen");
  EXPECT_EQ(GameServices::GetDB().GetString("game.version"), "2");
  EXPECT_EQ(TextOf("TopMenu/HighScore"), "4321");
  EXPECT_EQ(TextOf("TopMenu/ChallengeScore"), "77");
  EXPECT_EQ(TextOf("MainMenu/RewardedVideoButton"), "+15");

  // The game in progress is saved, so after the restart Open goes straight into it and passes over
  // the menu.
  Play(Chequered(250, 1));
  EngineHarness::Restart();
  Open();
  EXPECT_FALSE(Find("MainMenu"));
  EXPECT_EQ(ScreenName(), "game_screen");
  EXPECT_EQ(TextOf("InGame/Score"), "250");
  EXPECT_EQ(TextOf("InGame/HighScore"), "4321");
  EXPECT_EQ(Stars(), 0) << "a resumed score earns nothing again";
  EXPECT_TRUE(CanPickUpAPiece());
}

TEST_F(UIManagerTest, ScoreEarnsAStarThatFliesToTheCounterAndCleansUp) {
  Open();
  Play();
  // 90 earns no star, while the later jump to 210 earns two at once.
  Score(90);
  EXPECT_FALSE(Find("StarAnimation"));

  Score(210);
  EXPECT_EQ(TextOf("InGame/Stars"), "2");
  // The handle turns false once the star is destroyed, where a plain reference would dangle.
  const engine::Handle<engine::Object> star = Get("StarAnimation/Star");
  engine::Vec2 last;
  // While the star lives, the comma expression records its position and yields false, so stepping
  // goes on. When it is gone, `last` still holds the place where it was last seen.
  ASSERT_TRUE(StepUntil([&] { return !star || (last = star->Position(), false); }, 1.2));
  // The last recorded step may fall a little short of the target, hence a distance and not
  // equality.
  EXPECT_LT((last - UIManager::Instance().lbl_star->Owner().Position()).Length(), 80);

  Wait(1.1);
  EXPECT_FALSE(Find("StarAnimation"));
  EXPECT_EQ(UIManager::Instance().lbl_star->Owner().LocalScale(), (engine::Vec2{1, 1}));
}

TEST_F(UIManagerTest, TheCanvasWithoutStarsCountsAndOffersNone) {
  video_ready = false;
  Open({{"StarSystemEnabled", 0}});
  Play(Chequered(10, 1));
  Score(500);
  EXPECT_EQ(Stars(), 0);
  EXPECT_FALSE(Find("Stars"));

  Panel().Show(GameOverPanelType::OVER, 500);
  EXPECT_FALSE(Find("RewardedVideoButton"));
  // Elsewhere a missing video makes the menu request one; with the star system off there is no
  // offer to fill, so nothing is requested.
  EXPECT_EQ(ads->rewarded_prepares, 0);
}

TEST_F(UIManagerTest, AnnouncesARecordOncePerGameAndPostsEachNewThresholdOnce) {
  StoreHighScore(600);
  Open();
  Play();
  // Equalling the stored 600 is no record; 700 is, and the higher scores after it stay silent. Of
  // the scores sent, 2500 and 5000 are posted as progress, while 4000 reaches no new threshold.
  Score(600);
  EXPECT_EQ(TimesPlayed("new_record"), 0);
  for (const int score : {700, 2500, 4000, 5000}) Score(score);
  EXPECT_EQ(TimesPlayed("new_record"), 1);
  EXPECT_THAT(game_service->progress, ElementsAre(2500, 5000));
}

TEST_F(UIManagerTest, TheFirstScoreOfAnInstallIsNoRecord) {
  Open();
  Play();
  // 50 beats an empty high score, yet without an earlier score there is nothing to announce.
  Score(50);
  EXPECT_EQ(TimesPlayed("new_record"), 0);
}

TEST_F(UIManagerTest, TheBackKeyClosesTheTopmostThingAndQuitsFromTheMenu) {
  Open();
  Play();
  PressBack();
  // Follows the first press at once. Had it counted, it would have closed the pause panel again.
  PressBack();
  EXPECT_TRUE(Panel().IsShownAs(GameOverPanelType::PAUSE)) << "the second press came too soon";
  EXPECT_EQ(ScreenName(), "game_pause_popup");

  Settle();
  Click("GameOverPanel/ThemeButton");
  Back();
  EXPECT_FALSE(ThemeBrowser::Instance().IsShown());
  // Closing the theme browser must give the pause panel its dimmed background back.
  EXPECT_FLOAT_EQ(Panel().back_ground->color.a, 0.5f);

  Back();
  EXPECT_EQ(ScreenName(), "game_screen");
  EXPECT_THAT(Types("ui"), ElementsAre("pause", "skin"));
  EXPECT_THAT(ads->interstitial_sources, IsEmpty());

  Press(TrayPoint());
  PressBack();
  EXPECT_FALSE(Panel().IsShown()) << "not while a piece is held";
  Release({540, 100});
  Settle();

  Back();
  Click("GameOverPanel/BackButton");
  EXPECT_EQ(ScreenName(), "main_screen");
  // The state still reads GAME on the menu, so it cannot tell the two apart; the screen name can.
  EXPECT_EQ(UIManager::Instance().CurrentScreenState(), ScreenState::GAME);
  EXPECT_FALSE(Engine().HasQuit());
  PressBack();
  EXPECT_TRUE(Engine().HasQuit());
}

TEST_F(UIManagerTest, APauseInTheFirstMomentOfAGameKeepsTheControlsInStep) {
  Open();
  Tap("PlayButton");
  // Arrives while the game is still opening. The two later back presses close the theme browser
  // and then the pause panel, after which the controls must be on, whichever of the overlapping
  // steps ended last.
  Back();
  EXPECT_FALSE(Board().ControlsEnabled());
  Click("GameOverPanel/ThemeButton");
  Back();
  Back();
  EXPECT_TRUE(CanPickUpAPiece());
}

TEST_F(UIManagerTest, TheBottomMenuTogglesAndDropsASlideThatComesDuringAnother) {
  Open();
  UIManager& ui = UIManager::Instance();
  // Sends the clicks with no time between them, lets the slide finish and returns the menu's
  // rounded height. An empty list just settles and reads: -1000 is closed, -70 the settings and
  // -180 the friends.
  const auto press = [&](std::initializer_list<ButtonType> buttons) {
    for (const ButtonType button : buttons) ui.OnMenuItemClicked(button);
    Settle();
    return std::lround(ui.bottom_menu_container->AnchoredPosition().y);
  };
  using enum ButtonType;

  EXPECT_EQ(press({SETTINGS}), -70);
  EXPECT_EQ(press({FRIENDS}), -180);
  EXPECT_EQ(press({FRIENDS}), -1000);
  EXPECT_THAT(ui_enabled, ElementsAre(true, true, false));

  // The second click arrives during the first slide. Its slide is dropped but its content is not:
  // the menu stops at the settings' height of -70 with the friends in it.
  EXPECT_EQ(press({SETTINGS, FRIENDS}), -70);
  EXPECT_TRUE(Find("BottomMenu/Friends"));
  EXPECT_FALSE(Find("BottomMenu/Settings"));

  Tap(engine::Vec2{100, 1500});
  EXPECT_EQ(press({}), -1000) << "a tap outside closes it";
}

}  // namespace

}  // namespace duovex::screens
