#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ads/engine/screen_facts.h"
#include "contracts/ads/iadvertising_service.h"
#include "contracts/consent/icompliance_service.h"
#include "contracts/online/inxid_service.h"
#include "framework/services/abstract_service.h"
#include "platform/ad_sdk/inative_ad_sdk.h"

namespace duovex::ads::service {

class AdSlotManager;
class AdSlotRepository;
class IAdvertisingInternal;
struct AdTypeApis;

struct AdvertisingOptions {
  // An ad-hoc build has the test slots and runs the SDK in development mode.
  bool adhoc = false;
  engine::ScreenFacts screen;
};

// Waking reads the ads context and makes the APIs; starting starts the ad SDK. When the context
// lacks a mandatory key the app goes on without ads.
class AdvertisingService : public framework::AbstractService,
                           public contracts::IAdvertisingService {
 public:
  explicit AdvertisingService(std::shared_ptr<platform::INativeAdSdk> sdk,
                              AdvertisingOptions options = {});
  ~AdvertisingService() override;

  void Awake() override;
  void Start() override;
  void Destroy() override;

  contracts::AdSignal<contracts::SdkInitializedEventArgs>& OnSdkInitialized() override;
  contracts::AdSignal<contracts::TrackImpressionEventArgs>& OnTrackImpression() override;
  contracts::AdSignal<contracts::TrackCallEventArgs>& OnTrackCall() override;

  contracts::IAdTypeApiBannerAd* BannerAd() override;
  contracts::IAdTypeApiInterstitialAd* InterstitialAd() override;
  contracts::IAdTypeApiPrestitialAd* PrestitialAd() override;
  contracts::IAdTypeApiRewardedAd* RewardedAd() override;
  contracts::ICustomContentApi* CustomContent() override;
  contracts::ITargetingApi* Targeting() override;

  bool IsInitialized() const override;
  bool IsDisabled() const override;
  contracts::AdSlotPickBehavior PickBehavior() const override { return pick_behavior_; }
  bool IsTablet() const override { return options_.screen.IsTablet(); }
  bool IsAdhoc() const override { return options_.adhoc; }

  void Disable() override;
  void Enable() override;

  std::shared_ptr<contracts::IGuardInitialization> CreateGuardInitializationZone(
      std::function<void(bool)> on_continue) override;

  // Checks the ads context the first time, and keeps the answer.
  bool IsInternalAdapterValidated();

 private:
  bool HasAdApis() const { return apis_ && !destroyed_; }
  void ReportSlotCounts(const AdSlotRepository& slots, bool test_mode) const;

  framework::ServiceDependency<contracts::INXIDService> nxid_service_{this};
  framework::ServiceDependency<contracts::IComplianceService> compliance_service_{this};

  AdvertisingOptions options_;
  contracts::AdSlotPickBehavior pick_behavior_ = contracts::AdSlotPickBehavior::Ordered;
  std::optional<bool> validated_;
  bool destroyed_ = false;

  std::unique_ptr<IAdvertisingInternal> adapter_;
  std::unique_ptr<AdSlotManager> slot_manager_;
  // They outlast Destroy, refusing every call, for whoever still holds one.
  std::unique_ptr<AdTypeApis> apis_;
};

}  // namespace duovex::ads::service
