/*
 * Plays through the app's ad moments, namely rewarded videos, interstitials, the banner and ad
 * targeting, and checks both what is on screen and which ad events reach a loopback server. The
 * fixture names that server before the app starts. A test then chooses its ad and network
 * settings, calls Open() and usually Play(), which needs a started game, and acts through taps and
 * waits.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/engine/bridge/native_message_receiver.h"
#include "contracts/services/game_services.h"
#include "contracts/services/istar.h"
#include "contracts/social/ifacebook_service.h"
#include "engine/core/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "framework/services/service_locator.h"
#include "game/lifecycle/game.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/rotate_power_up.h"
#include "platform/ad_sdk/desktop_ad_sdk.h"
#include "platform/facebook/desktop_facebook_sdk.h"
#include "support/json.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/app/game_records.h"
#include "tests/support/loopback_server.h"

namespace duovex::app {
namespace {

using contracts::GameServices;
using testing::ElementsAre;
using testing::IsEmpty;

// The whole app with the real ad services over the stand-in, reporting to a server of its own.
class AdsInTheApp : public testing::Test, public test::AppHarness {
 protected:
  // The server member is already built when this body runs, so its URL is known, and the host is
  // set before a test calls Open().
  AdsInTheApp() {
    server.On("/", {.body = "ok"});
    Set("hosts.analytics", server.Url());
  }
  // Runs after each test, so an exception that was merely logged fails it even if its own
  // expectations held.
  void TearDown() override { EXPECT_THAT(Log().Lines(engine::LogType::Exception), IsEmpty()); }

  static void Set(std::string key, std::string value) {
    engine::Settings::Current().Set(std::move(key), std::move(value));
  }

  void Open() {
    Start();
    Wait(1);
  }

  // Loads a known board with three equal pieces and a score of 100, then enters it. On this board
  // kSquare brings up the game-over panel, while kDot leaves a running game that can be paused.
  // Call Open() first, as the game instance is dereferenced.
  void Play(const game::Shape& piece) {
    game::Game::GetInstance()->SetLastBoardGameData(
        test::SavedGame(test::Checkerboard(), {piece, piece, piece}, 100));
    Click("PlayButton");
  }

  void Click(std::string_view path) {
    Tap(path);
    Wait(0.7);
  }

  // The time before closing decides the outcome: in the tests below, 1 second earns nothing and
  // 3.1 seconds earn the reward.
  void WatchVideo(std::string_view button, double seconds) {
    Tap(button);
    Wait(seconds);
    Click("PlaceholderAd/CloseButton");
  }

  // The steps of the ad events that have reached the server, in their order.
  std::vector<std::string> ReportedSteps() {
    // Events are sent in the background, so without this wait the last steps could be missing from
    // the list.
    SettleNetwork();
    std::vector<std::string> steps;
    for (const auto& request : server.Requests()) {
      const auto event = support::ParseJson(request.body).value();
      // Only events of kind "c" are read for a name under "d"; the others need not have that
      // field.
      if (event["e"] != "c") continue;
      const auto& name = event["d"]["ev"];
      // A copy that is not const, because looking up a missing key with [] is allowed only on a
      // mutable JSON value.
      auto data = event.value("p", support::JsonValue());
      if (name == "reward_video" || name == "interstitials") steps.push_back(data["status"]);
      // An ad_request keeps its step in "type", where the two events above use "status". Banner
      // requests are left out, so the expected sequences depend on the other ads alone.
      if (name == "ad_request" && data["ad_unit_id"] != "BANNER") steps.push_back(data["type"]);
    }
    return steps;
  }

  // Returns the names of live controls whose world rectangle shares some area with the banner's
  // frame. The banner must be on screen when this is called.
  std::vector<std::string> ControlsUnderTheBanner() {
    const engine::Rect banner = Get("PlaceholderBanner/Frame").WorldRect();
    std::vector<std::string> names;
    for (auto* control : engine::Scene::Root().GetAllInChildren<engine::Selectable>()) {
      const engine::Rect rect = control->Owner().WorldRect();
      // A control taller than 1000 units counts as a backdrop. It would overlap the banner on any
      // screen without a button being covered.
      const bool is_backdrop = rect.height > 1000;
      if (!control->IsLive() || is_backdrop || control->Owner().Name() == "Creative") continue;
      if (!rect.Intersection(banner).Empty()) names.push_back(control->Owner().Name());
    }
    return names;
  }

  test::LoopbackServer server;
};

TEST_F(AdsInTheApp, OnlyAWatchedVideoEarnsStars) {
  Open();
  Play(test::kSquare);
  Wait(4);
  // Taken after the game has ended and before any video, so both checks below measure only what
  // the videos add.
  const int stars = GameServices::GetStarService().GetStarCount();
  WatchVideo("GameOverPanel/RewardedVideoButton", 1);
  EXPECT_TRUE(Find("AdFailPanel/Message"));
  EXPECT_EQ(GameServices::GetStarService().GetStarCount(), stars);

  Wait(2);
  WatchVideo("GameOverPanel/RewardedVideoButton", 3.1);
  EXPECT_EQ(GameServices::GetStarService().GetStarCount(), stars + 15);
  // Each try reports tap, view_ad and impression. Only the second adds finish_ad, which makes 3 +
  // 4 = 7 steps.
  EXPECT_THAT(ReportedSteps(), ElementsAre("tap", "view_ad", "impression", "tap", "view_ad",
                                           "impression", "finish_ad"));
}

TEST_F(AdsInTheApp, AWatchedVideoEarnsAPowerUp) {
  Open();
  Play(test::kDot);
  auto& rotate = *game::PowerUpManager::Instance().GetPowerUp<game::RotatePowerUp>();
  // Sets the button's state directly, so the tap below starts a video without the game having to
  // reach that state through play.
  rotate.ChangeUIState(game::UIState::ShowW2E);
  WatchVideo("RotateButton", 3.1);
  EXPECT_THAT(ReportedSteps(),
              ElementsAre("tap", "view_ad", "impression", "reward_granted", "finish_ad"));
}

TEST_F(AdsInTheApp, TheGameOverInterstitialStaysUntilItIsClosed) {
  Set("ads.interstitial", "fill");
  Open();
  Play(test::kSquare);
  ASSERT_TRUE(StepUntil([&] { return Find("PlaceholderAd") != nullptr; }));
  // Five idle seconds show that the ad does not close by itself and that the panel's video offer
  // stays away meanwhile.
  Wait(5);
  EXPECT_FALSE(Find("GameOverPanel/RewardedVideoButton"));

  Click("PlaceholderAd/CloseButton");
  Wait(1);
  EXPECT_TRUE(Find("GameOverPanel/RewardedVideoButton"));
  EXPECT_THAT(ReportedSteps(), ElementsAre("ad_request", "impression", "view_ad", "close_ad"));
}

TEST_F(AdsInTheApp, OfflineNoAdShowsAndTheVideoOffersComeBackWithTheNetwork) {
  // Every format is set to fill, so a missing ad below can only be due to the network.
  for (const char* format : {"banner", "interstitial", "prestitial", "rewarded", "customContent"}) {
    Set(std::string("ads.") + format, "fill");
  }
  Set("device.network", "offline");
  Open();
  const auto any_ad = [&] { return Find("PlaceholderBanner") || Find("PlaceholderAd"); };
  EXPECT_FALSE(Find("MainMenu/RewardedVideoButton"));
  Play(test::kSquare);
  // Here a false result is the pass: five seconds went by and neither a banner nor a full-screen
  // ad appeared.
  EXPECT_FALSE(StepUntil(any_ad, 5));
  SaveScreenshot("offline-game-over");
  // Proves that the panel itself is up, so the missing video button below is a withheld offer and
  // not a missing panel.
  EXPECT_TRUE(Find("GameOverPanel/RestartButton"));
  EXPECT_FALSE(Find("GameOverPanel/RewardedVideoButton"));

  Set("device.network", "online");
  Click("GameOverPanel/BackButton");
  Click("PlayButton");
  EXPECT_TRUE(Find("PlaceholderBanner"));
  Click("PauseButton");
  Click("GameOverPanel/BackButton");
  EXPECT_TRUE(Find("MainMenu/RewardedVideoButton"));
}

// Ads loaded before an offline spell are still there after it, for the very first chance.
TEST_F(AdsInTheApp, AnOfflineSpellCostsNoAdThatWasLoadedBeforeIt) {
  Set("ads.interstitial", "fill");
  // Leaving a game may bring up an interstitial, which has to be closed before the menu can be
  // checked.
  const auto go_home = [&] {
    Click("PauseButton");
    Click("GameOverPanel/BackButton");
    if (Find("PlaceholderAd")) Click("PlaceholderAd/CloseButton");
  };
  Open();
  Play(test::kDot);
  go_home();
  ASSERT_TRUE(Find("MainMenu/RewardedVideoButton"));
  Click("PlayButton");
  Click("PauseButton");
  Set("device.network", "offline");
  // Resuming is the moment under test: offline it must show no ad, and the same tap further down,
  // once online, must show one.
  Click("GameOverPanel/ResumeButton");
  EXPECT_FALSE(Find("PlaceholderAd"));
  go_home();
  EXPECT_FALSE(Find("MainMenu/RewardedVideoButton"));

  Set("device.network", "online");
  Click("PlayButton");
  Click("PauseButton");
  Click("GameOverPanel/ResumeButton");
  EXPECT_TRUE(Find("PlaceholderAd"));
  // EXPECT_TRUE lets the test go on after a failure, so the close button is tapped only if the ad
  // is there.
  if (Find("PlaceholderAd")) Click("PlaceholderAd/CloseButton");
  go_home();
  EXPECT_TRUE(Find("MainMenu/RewardedVideoButton"));
}

TEST_F(AdsInTheApp, TheBannerCoversNoControl) {
  Set("ads.banner", "fill");
  Open();
  // The order is a path through the app: each tap leads to the screen that holds the next button.
  for (const char* button : {"PlayButton", "PauseButton", "BackButton", "ThemeButton"}) {
    Tap(button);
    Wait(1);
    SaveScreenshot(std::string("banner-") + button);
    EXPECT_THAT(ControlsUnderTheBanner(), IsEmpty()) << button;
  }
}

TEST_F(AdsInTheApp, TargetingFollowsTheFacebookLoginWithOneSubscription) {
  const StandIns& sdks = App().GetWiring().sdks;
  dynamic_cast<platform::DesktopFacebookSdk&>(*sdks.facebook).account = {{.token = "token"}};
  Open();
  auto& facebook = framework::ServiceLocator::Instance().GetService<contracts::IFacebookService>();
  // Counts the listeners before the initialization message is sent again. A second subscription
  // would raise the count by one, and each login would then be handled twice.
  const auto listeners = facebook.OnLoggedIn().size();
  ads::engine::NativeMessageReceiver::Route("OnMediatorSdkInitializationFinished", "gam:again");
  EXPECT_EQ(facebook.OnLoggedIn().size(), listeners);

  // A reference to the live targeting fields, so the same variable shows the token after the login
  // and its absence after the logout.
  auto& user = dynamic_cast<platform::DesktopAdSdk&>(*sdks.ad_sdk).Runner().context->user->fields;
  facebook.Login();
  Step(5);
  EXPECT_EQ(user["FacebookToken"], "token");
  facebook.Logout();
  Step(5);
  EXPECT_EQ(user["FacebookToken"], std::nullopt);
}

}  // namespace
}  // namespace duovex::app
