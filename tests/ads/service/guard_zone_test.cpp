/*
 * Tests guard zones, which turn whatever becomes of a shown ad into one callback. Show loads an
 * ad, shows it through a temporary zone and adds the result to reports as "dismissed", the failure
 * text or "nothing". The tests steer the ad by a set outcome, a destroy, an SDK message or a quit
 * and compare the list, where an extra entry means that a zone reported twice. One test instead
 * checks which details the ad events carry.
 */
#include <gmock/gmock.h>

#include "ads/engine/bridge/native_message_receiver.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/core/runtime.h"
#include "framework/errors/exceptions.h"
#include "tests/ads/service/advertising_fixture.h"

namespace duovex::ads::service {
namespace {

using testing::ElementsAre;

class GuardZoneTest : public AdvertisingFixture {
 protected:
  GuardZoneTest() { Start(); }

  // Loads an ad and shows it through a zone that nobody keeps.
  template <AdType kType>
  void Show(contracts::IAdTypeApiFullScreen<kType>& api) {
    api.Precache();
    harness.Step();
    const auto finish = [this, &api](bool success, const auto* dismissal, const auto* failure) {
      // A dismissal comes with success and a failure to display brings its arguments; both
      // pointers are null when the ad ends for another reason, such as a failed load.
      EXPECT_EQ(success, dismissal != nullptr);
      EXPECT_FALSE(api.Exists());
      reports.push_back(success ? "dismissed" : failure ? failure->error_message : "nothing");
    };
    api.CreateGuardFailedToDisplayZone(finish)->Show();
  }

  // One after another, so that a zone which lingered would report again.
  template <AdType kType>
  void TryEveryOutcome(contracts::IAdTypeApiFullScreen<kType>& api, const std::string& format,
                       const std::string& failure) {
    for (const char* outcome : {"lowMemory", "noFill", "failToDisplay", "fill"}) {
      SetOutcome(format, outcome);
      Show(api);
      // Taps nothing if no ad came up, but still runs the frames that pending messages need to
      // arrive.
      CloseAdAfter(0);
      EXPECT_FALSE(duovex::engine::Runtime::IsPaused());
    }
    EXPECT_THAT(reports, ElementsAre("nothing", "nothing", failure, "dismissed"));
    reports.clear();
  }

  std::vector<std::string> reports;
};

TEST_F(GuardZoneTest, ReportsEveryOutcomeExactlyOnce) {
  TryEveryOutcome(
      *ads->InterstitialAd(), "interstitial",
      "InterstitialAd failed to display due to an unknown reason. Please check the logs.");
  TryEveryOutcome(
      *ads->PrestitialAd(), "prestitial",
      "PrestitialAd failed to display due to an unknown reason. Please check the logs.");
  TryEveryOutcome(
      *ads->RewardedAd(), "rewarded",
      "RewardedAd failed to display due to an unknown reason at stage ''. Please check the logs.");
}

TEST_F(GuardZoneTest, ReportsAnAdThatIsDestroyedOrFailsToLoadWhileItWaits) {
  auto& api = *ads->InterstitialAd();
  Show(api);
  // No frame has run since the show, so the zone is still waiting when the ad goes.
  api.Destroy();

  Show(api);
  // Looked up only now, as the Destroy above did away with the earlier ad and its handle.
  const int hash = engine::OmbrixManager::Instance()->GetInterstitialAd("I")->Handle().hash;
  engine::NativeMessageReceiver::Route("OnInterstitialAdFailedToLoad", std::to_string(hash));

  Show(api);
  CloseAdAfter(0);
  EXPECT_THAT(reports, ElementsAre("nothing", "nothing", "dismissed"));
}

TEST_F(GuardZoneTest, EventsCarryOnlyTheDetailsThatBelongToThem) {
  const auto note = [this](const auto& args) {
    reports.push_back(args.surface_name.value_or("no surface"));
  };
  auto& interstitial = *ads->InterstitialAd();
  auto& rewarded = *ads->RewardedAd();
  support::Connections connections;
  connections += interstitial.OnLoaded().connect(note);
  connections += interstitial.OnSkipped().connect(note);
  connections += rewarded.OnFailedMemoryThreshold().connect([&](const auto& args) {
    note(args);
    EXPECT_EQ(args.stage, "show");
    EXPECT_FALSE(args.did_receive_credit || args.impression_id);
  });
  interstitial.Precache();
  // No frame follows, so the SDK's own loaded messages do not mix with those emitted below.
  rewarded.Precache();

  using enum engine::AdEventType;
  const auto facade = engine::OmbrixManager::Instance();
  // With these details filled in, one that an event should not carry would show up: the surface is
  // dropped from the interstitial's loaded and skipped events but kept for the memory failure.
  const engine::AdEventArgs full{"show", "Menu", true, "7"};
  for (const auto type : {AdLoaded, AdSkipped}) {
    facade->On(engine::AdKind::InterstitialAd, type).emit(*facade->GetInterstitialAd("I"), full);
  }
  facade->On(engine::AdKind::RewardedAd, AdFailedMemoryThreshold)
      .emit(*facade->GetRewardedAd("R"), full);

  EXPECT_THAT(reports, ElementsAre("no surface", "no surface", "Menu"));
}

TEST_F(GuardZoneTest, WithoutAnAdItReportsAtOnceAndLoadsOnlyIfAsked) {
  auto& api = *ads->RewardedAd();
  std::vector<int> precaches;
  // Reads the count at the moment of the report: 0 for Show, and 1 for the second call, which asks
  // for the load before it reports.
  const auto finish = [&](auto...) { precaches.push_back(sdk->Count("precacheRewardedAd")); };
  api.CreateGuardFailedToDisplayZone(finish)->Show();
  api.CreateGuardFailedToDisplayZone(finish)->ShowIfAvailableOrPrecache();
  EXPECT_THAT(precaches, ElementsAre(0, 1));
  EXPECT_THROW(api.CreateGuardFailedToDisplayZone(nullptr), framework::ArgumentException);
}

TEST_F(GuardZoneTest, QuittingDuringAnAdReportsNothing) {
  Show(*ads->RewardedAd());
  harness.Step();
  Quit();
  harness.Close();
  EXPECT_THAT(reports, testing::IsEmpty());
  EXPECT_THAT(harness.Log().Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace duovex::ads::service
