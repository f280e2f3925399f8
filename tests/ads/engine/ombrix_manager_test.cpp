/*
 * Tests OmbrixManager against the recording SDK: starting and restarting, refused calls, the
 * single instance, and the life of banner, full-screen and rewarded ads. The shared fixture
 * supplies manager, sdk and harness and collects ad events as lines such as "I AdLoaded". SDK
 * answers arrive in a later frame, so a test calls the manager, steps the harness and then checks.
 * Exact lists are used for calls and events, which means an extra or reordered entry fails the
 * test.
 */
#include <gmock/gmock.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "tests/ads/engine/ad_engine_fixture.h"

namespace duovex::ads::engine {
namespace {

using duovex::engine::Object;
using duovex::engine::Runtime;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using OmbrixManagerTest = AdEngineFixture;

TEST_F(OmbrixManagerTest, StartsTheSdkWithItsOptionsAndHearsBackInALaterFrame) {
  manager.SetBannerHiddenLoadEnabled(true);
  manager.SetEnvironment(QOMEnvironment::staging);
  // Drops the calls made by the two setters, so the list below shows their values being sent with
  // the start.
  sdk->calls.clear();
  // An empty app id is refused with a logged problem and leaves no trace in the calls; the next
  // line does the real start.
  manager.InitializeSDKWithOmbrixContext(3, "", std::nullopt);
  manager.InitializeSDKWithOmbrixContext(13, "app", std::nullopt);
  // The SDK has not answered yet, and the exact list below has no entry for this pause. The same
  // call takes effect further down, once IsInitialized is true.
  manager.Pause();
  EXPECT_THAT(harness.Log().Problems(), ElementsAre("Empty appID passed."));
  EXPECT_THAT(
      sdk->calls,
      ElementsAre("setDevelopmentModeEnabled(False)", "setMoPubDebugLogEnabled(False)",
                  "setMopubTracingEnabled(False)", "setAdaptiveRotateEnabled(False)",
                  "setBannerHiddenLoadEnabled(True)", "setContinueLoadingEnabled(False)",
                  "setNetworksTestModeEnabled(False)", "setEnvironment(staging)",
                  "setDefaultMediator(gam)", "setPlumoEnabled(False)",
                  "addCustomTargetingParameterToUserContext(object, client.engineVersion, 10.0.3)",
                  "getSharedInstance(app)",
                  StartsWith("start(activity, object, object, app, 13, object, "), "version()"));

  EXPECT_FALSE(manager.IsInitialized());
  harness.Step();
  EXPECT_TRUE(manager.IsInitialized());
  manager.Pause();
  EXPECT_TRUE(manager.IsPaused());
  manager.Resume();
  EXPECT_FALSE(manager.IsPaused());
}

TEST_F(OmbrixManagerTest, ASecondStartDestroysTheOldAdsAndDoublesNoEvent) {
  Start();
  manager.ShowBannerAd("B");
  harness.Step();
  int reports = 0;
  // Connected after the first start has reported, so the single report counted below belongs to
  // the second start.
  manager.OnSDKInitialized().connect([&](auto...) { ++reports; });

  manager.InitializeSDKWithOmbrixContext(3, std::nullopt);
  harness.Step();
  Deliver("OnCreditAvailable", R"({"impressionId": "7"})");
  EXPECT_EQ(reports, 1);
  // One announced credit must lead to one validation. Handlers left over from the first start
  // would make it two.
  EXPECT_EQ(sdk->Count("validateCredit"), 1);
  EXPECT_EQ(sdk->Count("destroyBannerAd"), 1);
  EXPECT_FALSE(harness.Find("PlaceholderBanner"));
}

TEST_F(OmbrixManagerTest, RefusesCallsBeforeTheStartWithoutASlotAndAfterDispose) {
  // Each of these calls must do nothing for the given slot. The list is cleared first because
  // Start makes calls of its own.
  const auto use = [&](const std::string& slot) {
    sdk->calls.clear();
    manager.ShowBannerAd(slot);
    manager.PrecacheInterstitialAd(slot);
    manager.ShowPrestitialAd(slot);
    manager.CreateRewardedAd(slot);
    manager.LoadCustomContentLoader(slot);
    manager.DestroyRewardedAd(slot);
    EXPECT_FALSE(manager.IsBannerAdExists(slot) || manager.GetInterstitialImageURL(slot));
    EXPECT_THAT(sdk->calls, IsEmpty());
  };
  use("slot");
  Start();
  use("");

  // Disposal is final: a later start makes no SDK call and logs a problem. It is the sole problem
  // logged in the test, so the refusals above were silent.
  manager.Dispose();
  manager.InitializeSDKWithOmbrixContext(3, "app", std::nullopt);
  EXPECT_THAT(sdk->calls, IsEmpty());
  EXPECT_THAT(harness.Log().Problems(), ElementsAre(testing::HasSubstr("cannot be started")));
  EXPECT_TRUE(manager.IsPaused());
  EXPECT_FALSE(manager.IsStarted());
}

TEST_F(OmbrixManagerTest, ThereIsOneManagerAtATime) {
  // A second manager destroys itself as soon as it is added, and the first stays the instance.
  EXPECT_TRUE(Object::Create("Second").Add<OmbrixManager>().IsDestroyed());
  EXPECT_EQ(OmbrixManager::Instance(), &manager);

  // From here on manager refers to a destroyed component and must not be used.
  manager.Owner().Destroy();
  Object& sleeper = Object::Create("Sleeper");
  // The object is inactive before the manager is added, so that manager does not register itself.
  // Switching test mode on makes Instance return it all the same.
  sleeper.SetActive(false);
  auto& next = sleeper.Add<OmbrixManager>();
  EXPECT_EQ(OmbrixManager::Instance(), nullptr);
  OmbrixManager::SetTestMode(true);
  EXPECT_EQ(OmbrixManager::Instance(), &next);
}

TEST_F(OmbrixManagerTest, ABannerIsDrawnInItsFrame) {
  Start();
  manager.CreateBannerAd("B");
  // The duplicate is refused with a logged problem, and the first banner stays in use.
  manager.CreateBannerAd("B");
  EXPECT_THAT(harness.Log().Problems(), ElementsAre("Banner Ad for B already available"));
  // The position counts y from the top of the screen, the world rectangle from the bottom: 1920 -
  // 1770 - 150 = 0.
  manager.SetBannerPosition("B", 60, 1770, 960, 150);
  manager.ShowBannerAd("B");
  harness.Step();
  EXPECT_EQ(harness.Get("PlaceholderBanner/Frame").WorldRect(),
            (duovex::engine::Rect{60, 0, 960, 150}));
  harness.SaveScreenshot("ad-banner");

  harness.Tap("PlaceholderBanner/Creative");
  harness.Step();
  EXPECT_THAT(events, ElementsAre("B AdDisplayed", "B AdClicked"));
  EXPECT_EQ(manager.GetLastBannerImpressionDetails().value().slot_name, "B");
  manager.HideBannerAd("B");
  EXPECT_FALSE(harness.Find("PlaceholderBanner"));
}

TEST_F(OmbrixManagerTest, AFullScreenAdFreezesTheGameUntilItIsClosed) {
  Start();
  manager.PrecacheInterstitialAd("I");
  manager.PrecachePrestitialAd("P");
  // The load was only requested; the ad becomes available with the next frame.
  EXPECT_FALSE(manager.GetInterstitialAd("I")->Available());
  harness.Step();
  manager.ShowInterstitialAd("I", "a:b");
  // One full-screen ad is up already, so this one fails to display and has to be loaded again
  // before its second try.
  manager.ShowPrestitialAd("P");
  harness.Step();
  // Game time must stand still through the whole second that the harness waits.
  const double frozen_at = duovex::engine::Time::GameTime();
  harness.Wait(1);
  harness.SaveScreenshot("ad-interstitial");
  EXPECT_EQ(duovex::engine::Time::GameTime(), frozen_at);
  harness.Tap("PlaceholderAd/Creative");
  CloseAd();
  EXPECT_FALSE(Runtime::IsPaused());
  // A colon separates the fields of native messages, so the surface "a:b" travels as "a_b".
  EXPECT_EQ(last_args.surface_name, "a_b");

  manager.PrecachePrestitialAd("P");
  harness.Step();
  manager.ShowPrestitialAd("P");
  // The back key closes the prestitial just as its close button would.
  harness.PressBack();
  harness.Step();
  EXPECT_THAT(events, ElementsAre("I AdLoaded", "P AdLoaded", "I AdDisplayed",
                                  "P AdFailedToDisplay", "I AdClicked", "I AdDismissed",
                                  "P AdLoaded", "P AdDisplayed", "P AdDismissed"));
}

TEST_F(OmbrixManagerTest, AWatchedVideosCreditIsValidatedAfterItsAdIsGone) {
  Start();
  // The listener destroys the ad during its own dismissal and loads a new one in the slot. The
  // credit earned by the old ad must still be validated, and exactly once.
  manager.On(AdKind::RewardedAd, AdEventType::AdDismissed).connect([&](AdBase& ad, const auto&) {
    manager.DestroyRewardedAd(ad.SlotName());
    manager.PrecacheRewardedAd(ad.SlotName());
  });
  manager.OnCreditValidationSuccess().connect([&](const auto&) { events.push_back("valid"); });
  manager.PrecacheRewardedAd("R");
  harness.Step();
  manager.ShowRewardedAd("R", "menu");
  harness.Wait(1.2);
  harness.SaveScreenshot("ad-video");
  // Together with the 1.2 seconds above this makes 3.2, enough to earn the credit.
  harness.Wait(2);
  harness.SaveScreenshot("ad-video-watched");
  CloseAd();

  EXPECT_THAT(events,
              ElementsAre("R AdLoaded", "R AdDisplayed", "R AdDismissed", "valid", "R AdLoaded"));
  EXPECT_EQ(sdk->ProcessedCredits(), 1);
}

TEST_F(OmbrixManagerTest, DestroyingAnAdOnScreenGivesTheGameBack) {
  Start();
  manager.PrecacheRewardedAd("R");
  harness.Step();
  manager.ShowRewardedAd("R");
  // The video has run long enough for a credit, but the ad is destroyed without a dismissal, so no
  // validation is requested and the game resumes.
  harness.Wait(3.2);
  manager.DestroyRewardedAd("R");
  harness.Step(3);
  EXPECT_FALSE(Runtime::IsPaused());
  EXPECT_FALSE(harness.Find("PlaceholderAd"));
  EXPECT_EQ(sdk->Count("validateCredit"), 0);
}

}  // namespace
}  // namespace duovex::ads::engine
