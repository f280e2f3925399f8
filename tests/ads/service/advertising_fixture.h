#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ads/service/ads_context.h"
#include "ads/service/advertising_service.h"
#include "engine/core/settings.h"
#include "tests/ads/recording_ad_sdk.h"
#include "tests/support/fakes/fake_analytics_service.h"
#include "tests/support/fakes/fake_compliance_service.h"
#include "tests/support/service_fixture.h"

namespace duovex::ads::service {

// Answers when the test says so.
class FakeNxidService : public framework::AbstractService, public contracts::INXIDService {
 public:
  FakeNxidService() : AbstractService("Test.FakeNxidService") {}

  void GetNXID(std::function<void(const std::string&)> on_success,
               std::function<void()> on_error) override {
    succeed = std::move(on_success);
    fail = std::move(on_error);
  }

  std::function<void(const std::string&)> succeed;
  std::function<void()> fail;
};

// The advertising service over the real ad engine and the stand-in, with every format filling.
class AdvertisingFixture : public test::ServiceFixture {
 protected:
  AdvertisingFixture() {
    for (const char* format : {"banner", "interstitial", "prestitial", "rewarded"}) {
      SetOutcome(format, "fill");
    }
  }

  static void SetOutcome(const std::string& format, const std::string& outcome) {
    duovex::engine::Settings::Current().Set("ads." + format, outcome);
  }

  // What a test writes before Load wins over what Load writes.
  static AdsContext::Builder Configure() {
    return AdsContext::Builder(framework::Context::GetInstance());
  }

  // Leaves the service waiting for the player's id.
  void Load(AdvertisingOptions options = {}) {
    Configure().SetOmbrixAppId("app").SetAdmob("admob").SetAppLovin("key").AppendAdSlot(
        {{AdType::BannerAd, {"B"}},
         {AdType::InterstitialAd, {"I"}},
         {AdType::PrestitialAd, {"P"}},
         {AdType::RewardedAd, {"R", "R2"}},
         {AdType::CustomContent, {"C"}}});
    ads = &Boot<contracts::IAdvertisingService, AdvertisingService>(sdk, options);
  }

  void FinishStart() {
    nxid.succeed("player");
    harness.Step(2);
    sdk->calls.clear();
  }

  void Start(AdvertisingOptions options = {}) {
    Load(options);
    FinishStart();
  }

  // Closes the ad on screen, if there is one, and lets the messages that follow arrive.
  void CloseAdAfter(double seconds) {
    harness.Step();
    if (harness.Find("PlaceholderAd")) {
      harness.Wait(seconds);
      harness.Tap("PlaceholderAd/CloseButton");
    }
    harness.Step(3);
  }

  std::shared_ptr<test::RecordingAdSdk> sdk = std::make_shared<test::RecordingAdSdk>();
  FakeNxidService& nxid = Boot<contracts::INXIDService, FakeNxidService>();
  test::FakeComplianceService& consent =
      Boot<contracts::IComplianceService, test::FakeComplianceService>();
  test::FakeAnalyticsService& analytics =
      Boot<contracts::IAnalyticsService, test::FakeAnalyticsService>();
  contracts::IAdvertisingService* ads = nullptr;
};

}  // namespace duovex::ads::service
