#pragma once

#include <string>

#include "ads/service/ads_consts.h"
#include "contracts/ads/ad_event_args.h"
#include "contracts/ads/iad_type_api.h"
#include "support/signal.h"

namespace duovex::contracts {
class IComplianceService;
class INXIDService;
class ITargetingApi;
}  // namespace duovex::contracts

// The ad engine as the service sees it; nothing above the adapter names an ad-engine type. Slot
// names arrive resolved and checked.
namespace duovex::ads::service {

using contracts::AdSignal;

// An ad type raises only those that its API offers.
template <AdType kType>
struct AdEventSet {
  AdSignal<contracts::AdEventArgs<kType>> loaded;
  AdSignal<contracts::AdEventArgs<kType>> displayed;
  AdSignal<contracts::AdEventArgs<kType>> clicked;
  AdSignal<contracts::AdEventArgs<kType>> dismissed;
  AdSignal<contracts::AdEventArgs<kType>> skipped;
  AdSignal<contracts::AdFailedToLoadEventArgs<kType>> failed_to_load;
  AdSignal<contracts::AdFailedToDisplayEventArgs<kType>> failed_to_display;
  AdSignal<contracts::AdFailedMemoryThresholdEventArgs<kType>> failed_memory_threshold;
  // A slot's full-screen ad is over, and neither a dismissal nor a display failure will say so.
  support::Signal<const std::string& /*slot*/> abandoned;
};

struct CreditEventSet {
  AdSignal<contracts::RewardedAdCreditSuccessEventArgs> validation_success;
  AdSignal<contracts::RewardedAdCreditFailureEventArgs> validation_failure;
};

struct CustomContentEventSet {
  AdSignal<contracts::CustomContentLoadEventArgs> loaded;
  AdSignal<contracts::CustomContentFailedToLoadEventArgs> failed_to_load;
  AdSignal<contracts::CustomContentHandleClickEventArgs> handle_click;
  AdSignal<contracts::CustomContentFailedHandleClickEventArgs> failed_handle_click;
};

class IAdvertisingInternalBase {
 public:
  virtual ~IAdvertisingInternalBase() = default;

  // Starts and stops listening to the ad engine. SubscribeEvents comes after Initialize.
  virtual void SubscribeEvents() = 0;
  virtual void UnsubscribeEvents() = 0;

  virtual void Destroy(const std::string& ad_slot) = 0;
  virtual bool Exists(const std::string& ad_slot) = 0;
};

class IAdvertisingInternalBannerAd : public IAdvertisingInternalBase {
 public:
  virtual AdEventSet<AdType::BannerAd>& Events() = 0;

  // The position is remembered for every later banner.
  virtual void SetPosition(const std::string& ad_slot, contracts::BannerPosition position,
                           bool use_safe_area_only) = 0;
  virtual void Show(const std::string& ad_slot) = 0;
  virtual void Hide(const std::string& ad_slot) = 0;
};

// Prestitials take no surface name and have no offer image.
template <AdType kType>
class IAdvertisingInternalFullScreen : public IAdvertisingInternalBase {
 public:
  virtual AdEventSet<kType>& Events() = 0;

  virtual void Precache(const std::string& ad_slot) = 0;
  virtual bool IsAvailable(const std::string& ad_slot) = 0;
  virtual void Show(const std::string& ad_slot, const Text& surface_name) = 0;
  virtual Text GetOfferImageUrl(const std::string& ad_slot) = 0;
};

using IAdvertisingInternalInterstitialAd = IAdvertisingInternalFullScreen<AdType::InterstitialAd>;
using IAdvertisingInternalPrestitialAd = IAdvertisingInternalFullScreen<AdType::PrestitialAd>;

class IAdvertisingInternalRewardedAd : public IAdvertisingInternalFullScreen<AdType::RewardedAd> {
 public:
  virtual CreditEventSet& CreditEvents() = 0;

  virtual void Notify(const std::string& ad_slot, contracts::RewardedAdNotificationType flags,
                      const Text& surface_name) = 0;
};

class IAdvertisingInternalCustomContent : public IAdvertisingInternalBase {
 public:
  virtual CustomContentEventSet& Events() = 0;

  virtual void Precache(const std::string& ad_slot) = 0;
};

class IAdvertisingInternal {
 public:
  virtual ~IAdvertisingInternal() = default;

  virtual AdSignal<contracts::SdkInitializedEventArgs>& OnSdkInitialized() = 0;
  virtual AdSignal<contracts::TrackImpressionEventArgs>& OnTrackImpression() = 0;
  virtual AdSignal<contracts::TrackCallEventArgs>& OnTrackCall() = 0;

  virtual IAdvertisingInternalBannerAd& BannerAd() = 0;
  virtual IAdvertisingInternalInterstitialAd& InterstitialAd() = 0;
  virtual IAdvertisingInternalPrestitialAd& PrestitialAd() = 0;
  virtual IAdvertisingInternalRewardedAd& RewardedAd() = 0;
  virtual IAdvertisingInternalCustomContent& CustomContent() = 0;
  virtual contracts::ITargetingApi& Targeting() = 0;

  // Whether the ads context holds the mandatory keys. Logs those that are missing.
  virtual bool Validate() = 0;
  // Gets the player's id, syncs their consent and starts the ad SDK, even if the first two fail.
  virtual void Initialize(contracts::INXIDService& nxid_service,
                          contracts::IComplianceService& compliance_service) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void Disable() = 0;
  virtual void Enable() = 0;
  virtual bool IsDisabled() const = 0;

  // Whatever is still on its way does nothing after this.
  virtual void Dispose() = 0;
};

}  // namespace duovex::ads::service
