#pragma once

#include <memory>
#include <string>

#include "ads/engine/screen_facts.h"
#include "ads/service/adapter/iadvertising_internal.h"
#include "ads/service/adapter/ombrix_link.h"
#include "ads/service/adapter/targeting_api.h"
#include "contracts/ads/iadvertising_service.h"
#include "support/lifetime.h"
#include "support/signal.h"

namespace duovex::ads::service {

// The advertising service's link to the ad engine: it makes the engine's facade, configures it from
// the ads context and starts the SDK. The ads themselves are its parts' business.
class OmbrixInternal : public IAdvertisingInternal {
 public:
  static constexpr int kClientIdIPhone = 2;
  static constexpr int kClientIdIPad = 25;
  static constexpr int kClientIdAndroidPhone = 3;
  static constexpr int kClientIdAndroidTablet = 13;

  OmbrixInternal(contracts::IAdvertising& service, const engine::ScreenFacts& screen);
  ~OmbrixInternal() override;

  AdSignal<contracts::SdkInitializedEventArgs>& OnSdkInitialized() override {
    return sdk_initialized_;
  }
  AdSignal<contracts::TrackImpressionEventArgs>& OnTrackImpression() override {
    return track_impression_;
  }
  AdSignal<contracts::TrackCallEventArgs>& OnTrackCall() override { return track_call_; }

  IAdvertisingInternalBannerAd& BannerAd() override { return *banner_; }
  IAdvertisingInternalInterstitialAd& InterstitialAd() override { return *interstitial_; }
  IAdvertisingInternalPrestitialAd& PrestitialAd() override { return *prestitial_; }
  IAdvertisingInternalRewardedAd& RewardedAd() override { return *rewarded_; }
  IAdvertisingInternalCustomContent& CustomContent() override { return *custom_content_; }
  contracts::ITargetingApi& Targeting() override { return targeting_; }

  bool Validate() override;
  void Initialize(contracts::INXIDService& nxid_service,
                  contracts::IComplianceService& compliance_service) override;
  bool IsInitialized() const override { return link_.facade && link_.facade->IsInitialized(); }

  void Disable() override;
  void Enable() override;
  bool IsDisabled() const override { return disabled_; }

  void Dispose() override;

 private:
  void InstantiateAndSetupOmbrixManager();
  void ListenToFacade();
  void SyncConsent(contracts::IComplianceService& compliance_service, const std::string& nxid);
  void InitializeSdk(const Text& nxid);
  engine::OmbrixContext CreateOmbrixContext(const Text& nxid) const;
  void HandleSdkInitialized(engine::SDK sdk, const std::string& message);

  contracts::IAdvertising& service_;
  OmbrixLink link_;
  TargetingApi targeting_{link_};
  std::unique_ptr<IAdvertisingInternalBannerAd> banner_;
  std::unique_ptr<IAdvertisingInternalInterstitialAd> interstitial_;
  std::unique_ptr<IAdvertisingInternalPrestitialAd> prestitial_;
  std::unique_ptr<IAdvertisingInternalRewardedAd> rewarded_;
  std::unique_ptr<IAdvertisingInternalCustomContent> custom_content_;

  AdSignal<contracts::SdkInitializedEventArgs> sdk_initialized_;
  AdSignal<contracts::TrackImpressionEventArgs> track_impression_;
  AdSignal<contracts::TrackCallEventArgs> track_call_;

  bool disabled_ = false;
  support::Connections connections_;
  // Ends with Dispose.
  support::Lifetime lifetime_;
};

}  // namespace duovex::ads::service
