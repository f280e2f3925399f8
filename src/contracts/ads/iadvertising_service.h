#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "contracts/ads/ad_event_args.h"
#include "contracts/ads/ad_types.h"
#include "contracts/ads/iad_type_api.h"
#include "contracts/ads/iguard_zones.h"
#include "framework/services/iservice.h"

namespace duovex::contracts {

class ITargetingApi;

// The ad SDK and its ads, without the game's showing rules; those are IAdManager's.
class IAdvertising {
 public:
  virtual ~IAdvertising() = default;

  virtual AdSignal<SdkInitializedEventArgs>& OnSdkInitialized() = 0;
  virtual AdSignal<TrackImpressionEventArgs>& OnTrackImpression() = 0;
  virtual AdSignal<TrackCallEventArgs>& OnTrackCall() = 0;

  // All are null until the service wakes, and the first four again once it is destroyed.
  virtual IAdTypeApiBannerAd* BannerAd() = 0;
  virtual IAdTypeApiInterstitialAd* InterstitialAd() = 0;
  virtual IAdTypeApiPrestitialAd* PrestitialAd() = 0;
  virtual IAdTypeApiRewardedAd* RewardedAd() = 0;
  virtual ICustomContentApi* CustomContent() = 0;
  virtual ITargetingApi* Targeting() = 0;

  virtual bool IsInitialized() const = 0;
  virtual bool IsDisabled() const = 0;
  virtual AdSlotPickBehavior PickBehavior() const = 0;
  virtual bool IsTablet() const = 0;
  virtual bool IsAdhoc() const = 0;

  // Destroys the ads and refuses further calls until Enable.
  virtual void Disable() = 0;
  virtual void Enable() = 0;

  // Calls back once with whether the ad SDK started: at once if it has, never if it never reports.
  virtual std::shared_ptr<IGuardInitialization> CreateGuardInitializationZone(
      std::function<void(bool)> on_continue) = 0;
};

class IAdvertisingService : public virtual framework::IService, public IAdvertising {
 public:
  static constexpr std::string_view kTypeName = "IAdvertisingService";
};

}  // namespace duovex::contracts
