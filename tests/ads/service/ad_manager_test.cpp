/*
 * Checks what the game sees of ads: which callbacks run, which analytics events go out, and in
 * what order. Callbacks made by Mark are written into the same list as the analytics events, and
 * TakeSteps empties that list into short strings. Most tests call FinishStart, show an ad, close
 * it after a chosen time and compare the steps. What the ad does is set through SetOutcome, while
 * settings, consent, network and clock decide whether it is requested at all.
 */
#include "ads/service/ad_manager.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "tests/ads/service/advertising_fixture.h"
#include "tests/support/fakes/fake_settings.h"

namespace duovex::ads::service {
namespace {

using contracts::RewardedSurfaces;
using Steps = std::vector<std::string>;
using testing::ElementsAre;

// Boots the manager on top of fake settings, which the tests change while it runs.
class AdManagerTest : public AdvertisingFixture {
 protected:
  AdManagerTest() {
    Load();
    manager = &Boot<contracts::IAdManager, AdManager>();
  }

  // Goes in among the analytics events, so that the order shows.
  std::function<void()> Mark(const std::string& name) {
    return [this, name] { analytics.TrackEvent("callback", {{"status", name}}); };
  }

  // The steps since the last call: "tap/ad_loaded", "view_ad".
  Steps TakeSteps() {
    Steps steps;
    // The exchange leaves an empty list behind, so the next call returns only what happened since.
    for (const auto& event : std::exchange(analytics.events, {})) {
      if (event.name == "ad_request") {
        // Ad lifecycle events read as "REWARDED_VID/impression". They skip the source check that
        // the other analytics events must pass. A bare "ad_request" among the steps is a status,
        // not this event.
        steps.push_back(event["ad_unit_id"] + "/" + event["type"]);
        continue;
      }
      if (event.name != "callback") {
        EXPECT_EQ(event["source"], "test");
      }
      steps.push_back(event["status"] +
                      (event.data.Contains("ad_load") ? "/" + event["ad_load"] : ""));
    }
    return steps;
  }

  void ShowVideo() {
    manager->ShowRewardedVideo(Mark("reward"),
                               [this](auto reason) { Mark(support::EnumName(reason))(); },
                               RewardedSurfaces::ContiunePlay, {{"source", "test"}});
  }

  void ShowInterstitial() {
    manager->ShowInterstitial(Mark("continue"), Mark("success"), Mark("failed"), "test");
    // Also runs where no ad came up, as with ads switched off.
    CloseAdAfter(0);
  }

  void SetAdsEnabled(bool on) { settings.SetSetting(contracts::SettingsType::ADS_ENABLED, on); }

  // Member initializers run before the constructor's body, so the settings are in place when the
  // manager boots.
  test::FakeSettings& settings = Boot<contracts::ISettings, test::FakeSettings>();
  contracts::IAdManager* manager = nullptr;
};

TEST_F(AdManagerTest, AVideoPaysOnlyWhenItsDismissalCarriesTheCredit) {
  // Rewarded videos must work even with ads switched off.
  SetAdsEnabled(false);
  FinishStart();
  const struct {
    const char* outcome;
    double watched_seconds;
    Steps steps;
  } cases[] = {
      {"fill", 3.1, {"REWARDED_VID/impression", "reward", "finish_ad"}},
      {"fill", 2.5, {"REWARDED_VID/impression", "AdSkipped"}},
      {"noCredit", 3.1, {"REWARDED_VID/impression", "AdSkipped"}},
      {"lowMemory", 0, {"AdSkipped"}},
      {"failToDisplay", 0, {"AdSkipped", "REWARDED_VID/failedToPlay"}},
      {"failValidation", 3.1, {"REWARDED_VID/impression", "reward", "finish_ad"}},
  };
  // The cases share one manager, so each must leave the next video loaded. A failed validation
  // still pays, because the dismissal carried the credit; with the first case that makes the
  // session count 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    SetOutcome("rewarded", c.outcome);
    ShowVideo();
    EXPECT_TRUE(manager->IsRewardedVideoInProgress());
    EXPECT_THAT(TakeSteps(), ElementsAre("tap/ad_loaded", "view_ad"));
    CloseAdAfter(c.watched_seconds);
    EXPECT_EQ(TakeSteps(), c.steps);
    EXPECT_FALSE(manager->IsRewardedVideoInProgress());
    EXPECT_TRUE(manager->CanShowRewardedVideo());
  }
  EXPECT_EQ(manager->SessionW2ECount(), 2);
  EXPECT_EQ(sdk->Count("showRewardedAd(object, activity, ContiunePlay)"), 6);
}

TEST_F(AdManagerTest, AVideoIsRefusedOfflineOrUnloadedAndThenLoaded) {
  // The load at the start finds no ad. The first ShowVideo is refused but begins a new load, which
  // succeeds because the outcome has been changed by then. Going offline refuses even the loaded
  // video.
  SetOutcome("rewarded", "noFill");
  FinishStart();
  SetOutcome("rewarded", "fill");
  ShowVideo();
  harness.Step();
  EXPECT_TRUE(manager->CanShowRewardedVideo());
  duovex::engine::Settings::Current().Set("device.network", "offline");
  ShowVideo();
  EXPECT_THAT(TakeSteps(),
              ElementsAre("AdNotLoaded", "tap/ad_not_loaded", "NoInternet", "tap/no_network"));
}

TEST_F(AdManagerTest, FunnelReportsWaitForTheSdk) {
  Steps calls;
  ads->OnTrackCall().connect(
      [&](const auto& call) { calls.push_back(*call.phylum + " " + call.family.value_or("")); });
  // Sent before the SDK has started, so it must be held back and come out first. Each notification
  // becomes two track calls, and a missing surface leaves the family empty.
  manager->NotifyRewardedAd(contracts::kRewardedOfferShown, RewardedSurfaces::W2E);
  FinishStart();
  manager->NotifyRewardedAd(contracts::kRewardedOfferTapped);
  harness.Step();
  EXPECT_THAT(calls, ElementsAre("didPrompt W2E", "didSurface W2E", "didPromptAccept ",
                                 "didSurfaceClick "));
}

TEST_F(AdManagerTest, TheGameContinuesWhateverBecomesOfAnInterstitial) {
  ShowInterstitial();
  // Before the start there is no ad to display, yet the game is told to continue, and neither
  // success nor failure is called.
  EXPECT_THAT(TakeSteps(), ElementsAre("ad_request", "continue", "ad_not_serve"));

  FinishStart();
  ShowInterstitial();
  EXPECT_THAT(TakeSteps(), ElementsAre("ad_request", "INTERSTITIAL/impression", "continue",
                                       "success", "view_ad", "close_ad"));

  SetOutcome("interstitial", "failToDisplay");
  ShowInterstitial();
  EXPECT_THAT(TakeSteps(), ElementsAre("ad_request", "continue", "ad_not_serve", "failed",
                                       "INTERSTITIAL/failedToPlay"));

  SetAdsEnabled(false);
  ShowInterstitial();
  // With ads off there is no request and no analytics, only the callback. The session count of 1
  // stands for the one interstitial that was displayed.
  EXPECT_THAT(TakeSteps(), ElementsAre("continue"));
  EXPECT_FALSE(manager->CanShowInterstitial());
  EXPECT_EQ(manager->SessionInterstitialCount(), 1);
}

TEST_F(AdManagerTest, RuledInterstitialsKeepTwoMinutesFromTheLastOneSeen) {
  // Reports whether the rules let a request through: a refusal leaves "continue" as the only step.
  // In both cases the game must continue exactly once.
  const auto requests_one = [&] {
    manager->ShowInterstitialWithRules("test", Mark("continue"));
    CloseAdAfter(0);
    const Steps steps = TakeSteps();
    EXPECT_THAT(steps, testing::Contains("continue").Times(1));
    return steps.size() > 1;
  };
  EXPECT_TRUE(requests_one());
  FinishStart();
  ShowInterstitial();
  TakeSteps();
  // The plain interstitial just displayed does not hold this one up; the gap is kept between ruled
  // ones.
  EXPECT_TRUE(requests_one());

  // All of the above fits in one second of the clock.
  const std::int64_t seen_at = duovex::engine::Time::UnixSeconds();
  // A clock set back by 5 seconds and a gap of exactly 120 are refused; 121 passes. The passing
  // case comes last, since it would begin a new gap.
  for (const int gap : {-5, 120, 121}) {
    harness.Clock().SetUnixMilliseconds((seen_at + gap) * 1000);
    EXPECT_EQ(requests_one(), gap == 121) << gap;
  }
}

TEST_F(AdManagerTest, TheBannerNeedsTheSettingAndAnAnswerToTheConsentQuestion) {
  FinishStart();
  SetAdsEnabled(false);
  manager->ShowBanner();
  SetAdsEnabled(true);
  consent.eea = true;
  manager->ShowBanner();
  EXPECT_FALSE(manager->IsBannerShown());

  // Any answer will do, even a refusal; before it, the unanswered question kept the banner away.
  consent.gdpr = contracts::ConsentStatus::Deny;
  manager->ShowBanner();
  EXPECT_TRUE(manager->IsBannerShown());
  // With y counted from the top, 0 puts this banner at the upper edge.
  EXPECT_THAT(sdk->calls, testing::Contains("setFrame(activity, object, 60, 0, 960, 150)"));
  manager->HideBanner();
  EXPECT_FALSE(manager->IsBannerShown() || harness.Find("PlaceholderBanner"));
}

}  // namespace
}  // namespace duovex::ads::service
