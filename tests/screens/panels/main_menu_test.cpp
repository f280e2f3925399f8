/*
 * Tests what can be reached from the main menu: the star video, settings, links, credits and
 * friends. Inputs go through the real buttons, and results are read from the screen, the fake ads,
 * the analytics events and the list of opened addresses. A restart of the engine followed by Open
 * is used both to show that a setting was saved and to put changed options into effect. Link tests
 * with a configured opener run a real process, so they wait for it instead of stepping a fixed
 * time.
 */
#include "contracts/online/iuser_service.h"
#include "contracts/services/isettings.h"
#include "contracts/services/istar.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "screens/layout/canvases.h"
#include "screens/panels/credits_panel.h"
#include "screens/panels/friends_panel.h"
#include "screens/panels/settings_panel.h"
#include "screens/panels/star_animation.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/eventually.h"

namespace duovex::screens {
namespace {

using contracts::RewardedSurfaces;
using ::testing::Pair;
using ::testing::StartsWith;

using MainMenuTest = ScreensTest;

TEST_F(MainMenuTest, APressLocksTheButtonsForAMoment) {
  Open();
  Tap("MainMenu/FacebookButton");
  // Lands while the first press still holds the lock, so it opens nothing; the same button works
  // once things have settled.
  Tap("RateButton");
  EXPECT_THAT(OpenedUrls(), IsEmpty());

  Settle();
  Click("RateButton");
  EXPECT_THAT(OpenedUrls(),
              ElementsAre("https://example.com/store/apps/details?id=com.example.duovex"));
  EXPECT_THAT(Types("ui"), ElementsAre("rating"));

  Click("DailyChallengeButton");
  EXPECT_TRUE(HasBoard());
}

TEST_F(MainMenuTest, TheStarVideoPaysOnlyWhenWatched) {
  Open();
  Click("RewardedVideoButton");
  ads->FinishRewardedVideo(false);
  EXPECT_EQ(TextOf("AdFailPanel/Message"), "Ads Skipped");
  EXPECT_EQ(TextOf("TopMenu/Stars"), "0");

  // The failure notice has to go before the offer can be pressed again.
  Wait(1.5);
  Click("RewardedVideoButton");
  ads->FinishRewardedVideo(true);
  EXPECT_EQ(TextOf("TopMenu/Stars"), "15");
  EXPECT_FALSE(Find("RewardedVideoButton"));
  EXPECT_EQ(engine::Scene::Root().GetAllInChildren<StarAnimation>().size(), 3u);

  EXPECT_THAT(ads->notifications, Contains(Pair(contracts::kRewardedOfferTapped,
                                                RewardedSurfaces::StartScreenEarnStar)));
  EXPECT_EQ(*ads->rewarded_shows.back().second.Find("source_type"), "home_screen");
  EXPECT_THAT(Types("economy_earn"), ElementsAre("rewarded"));
  EXPECT_EQ(analytics->Named("economy_earn")[0]["amount"], "15");
  // Stars from a video are kept out of the count of those earned in the session, although the
  // balance shows all 15.
  EXPECT_EQ(GameServices::GetStarService().GetStarEarnPerSession(), 0);
}

TEST_F(MainMenuTest, WithoutAVideoTheOfferIsHiddenAndOneIsRequested) {
  // Set before Open, because the menu decides about the offer when it comes up and then requests
  // one video.
  video_ready = false;
  Open();
  EXPECT_FALSE(Find("RewardedVideoButton"));
  EXPECT_EQ(ads->rewarded_prepares, 1);
}

TEST_F(MainMenuTest, TheSoundSwitchIsSharedWithThePauseMenuAndSurvivesARestart) {
  Open();
  Click("SettingsButton");
  Click("Settings/Sound");

  // The switch was turned off on the menu. After the restart the pause menu must show it muted,
  // and turning it on there must clear the mark in the settings.
  EngineHarness::Restart();
  Open();
  EXPECT_FALSE(SettingsPanel::SND_ENABLED());
  Play();
  Click("PauseButton");
  EXPECT_TRUE(Find("SFXButton/Muted"));
  Click("SFXButton");
  EXPECT_THAT(Types("ui"), ElementsAre("pause", "sound_on"));
  EXPECT_TRUE(GameServices::GetSettings().GetSettingBool(contracts::SettingsType::SFX));

  Click("GameOverPanel/BackButton");
  Click("SettingsButton");
  EXPECT_FALSE(Find("Settings/Muted"));
}

TEST_F(MainMenuTest, SettingsOpenTheMailAndTheLeaderboard) {
  Open();
  Click("SettingsButton");
  Click("Settings/Feedback");
  // The mail body begins with the user's id and two encoded line breaks (%0A); only the start of
  // the address is compared, so the text after "Please" may change.
  EXPECT_THAT(OpenedUrls(),
              ElementsAre(StartsWith("mailto:support@example.com?subject=Duovex%20feedback"
                                     "&body=UserID:%20" +
                                     GameServices::GetUserService().GetUserId() + "%0A%0APlease")));
  Click("Settings/Leaderboard");
  EXPECT_EQ(game_service->leaderboard_shows, 1);
}

TEST_F(MainMenuTest, ASocialPageOpensOnTheWebUnlessItsAppPausesTheGame) {
  Open();
  Click("SettingsButton");
  Click("Settings/Facebook");
  EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.com/facebook/duovex"));
  EXPECT_EQ(analytics->Named("FacebookBind").size(), 1u);

  // Runs the routine directly and stops as soon as the app link has been tried. Minimizing at that
  // moment looks like the other app coming to the front, so the web page must not follow and the
  // count stays at 1.
  engine::StartRoutine(SettingsPanel::Instance(), SettingsPanel::Instance().OpenPage("TWITTER"));
  ASSERT_TRUE(StepUntil([this] { return Log().Contains("twitter:"); }, 0.1));
  Minimize();
  Restore();
  Settle();
  EXPECT_EQ(OpenedUrls().size(), 1u);
}

// The social pages' own apps are tried quietly first; the web page that follows says so if it
// fails.
TEST_F(MainMenuTest, ALinkThatCannotBeOpenedTellsThePlayer) {
  // `false` is the Unix command that does nothing but exit with status 1: the opener starts, then
  // fails. The restart makes the new option count.
  Options().link_opener = "false";
  EngineHarness::Restart();
  Open();
  Click("SettingsButton");
  Click("Settings/Twitter");
  // The opener ends in its own time, so the engine is stepped on each try until the message
  // appears.
  ASSERT_TRUE(test::Eventually([this] { return Step(), Find("Toast") != nullptr; }));
  EXPECT_EQ(TextOf("Toast/Message"), "Nothing on this computer could open it.");
  EXPECT_TRUE(
      Log().Contains("Could not open https://example.com/twitter/duovex: the opener "
                     "ended with status 1"));
  EXPECT_EQ(Log().Count("Could not open twitter://"), 1);

  // The old message is removed first, or the next check would find it and prove nothing.
  Find("Toast")->Destroy();
  Step();
  Options().link_opener = "/nonexistent/opener";
  EngineHarness::Restart();
  Open();
  engine::Runtime::OpenUrl("https://example.com/");
  EXPECT_TRUE(Find("Toast")) << "an opener that does not start";
  Find("Toast")->Destroy();
  Step();
  // This address is turned down by its scheme, whatever opener is set.
  engine::Runtime::OpenUrl("ftp://example.com/");
  EXPECT_TRUE(Find("Toast")) << "an address that is refused";
}

TEST_F(MainMenuTest, CreditsRiseAndSurviveBeingReopenedWhileTheyFadeOut) {
  Open();
  CreditsPanel& credits = *UIManager::Instance().credits_panel;
  credits.show();
  Step(60);
  // 60 steps raise the label by 192 from its start at -1094.4, which is 3.2 a step.
  EXPECT_NEAR(credits.label->Owner().LocalPosition().y, -1094.4 + 192, 0.5);

  Tap("CreditsPanel/CloseButton");
  // Reopens the credits during the fade. The old fade must neither hide them at its end nor leave
  // the background partly transparent.
  credits.show();
  Settle();
  EXPECT_EQ(credits.background->color, engine::kBlack);
  Click("CreditsPanel/CloseButton");
  EXPECT_FALSE(credits.container->ActiveSelf());
}

TEST_F(MainMenuTest, TheBackKeyClosesTheCreditsAndKeepsTheGameRunning) {
  Open();
  Click("SettingsButton");
  Click("Settings/Credits");
  Settle();
  // The first back press must go to the credits alone; if the menu saw it too, the game would
  // quit.
  Back();
  EXPECT_FALSE(Engine().HasQuit());
  EXPECT_FALSE(UIManager::Instance().credits_panel->container->ActiveSelf());

  Back();
  EXPECT_TRUE(Engine().HasQuit()) << "the menu's back key quits again";
}

TEST_F(MainMenuTest, FriendRowsShowAPictureOnlyWhenTheyHaveOne) {
  Open();
  FriendsPanel& friends = FriendsPanel::Instance();
  auto& row = *engine::Templates::Instantiate(friends.friend_item, friends.friends_grid)
                   ->Get<FriendScoreItem>();
  // An empty sprite hides the picture object, and setting one later shows it again.
  row.init("Ada", "120", {});
  EXPECT_FALSE(row.picture->Owner().ActiveSelf());
  row.SetPicture(engine::Sprite::FromBitmap({4, 4}));
  EXPECT_TRUE(row.picture->Owner().ActiveSelf());

  friends.ClearPrevious();
  EXPECT_THAT(friends.friends_grid->Children(), IsEmpty());
}

}  // namespace

}  // namespace duovex::screens
