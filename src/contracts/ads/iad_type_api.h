#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "contracts/ads/ad_event_args.h"
#include "contracts/ads/ad_types.h"
#include "contracts/ads/iguard_zones.h"
#include "support/signal.h"

namespace duovex::engine {
class Bitmap;
class Sprite;
}  // namespace duovex::engine

// One API for each ad type, working on that type's current slot. Until the ad SDK has started, and
// while ads are disabled, every call is refused with a log line and a neutral result.
namespace duovex::contracts {

template <class Args>
using AdSignal = support::Signal<const Args&>;

class IAdSlotManageable {
 public:
  virtual ~IAdSlotManageable() = default;

  // Each says whether it took effect. The ad of the slot left behind is destroyed later.
  virtual bool NextAdSlot(std::optional<AdSlotPickBehavior> behavior = std::nullopt,
                          const std::optional<std::string>& group_name = std::nullopt) = 0;
  virtual bool SetActiveAdSlot(const std::string& ad_slot) = 0;
};

class IAdTypeApi : public IAdSlotManageable {
 public:
  virtual AdType Type() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual bool Exists() = 0;

  // This API as another of its interfaces, or null.
  template <class Interface>
  Interface* Cast() {
    return dynamic_cast<Interface*>(this);
  }
};

class IAdTypeApiCacheable {
 public:
  virtual ~IAdTypeApiCacheable() = default;

  virtual void Precache() = 0;
  virtual bool IsAvailable() = 0;
  // True when it showed.
  virtual bool ShowIfAvailableOrPrecache() = 0;
};

class IAdTypeApiOfferImage {
 public:
  using TextureCallback = std::function<void(const engine::Bitmap&)>;
  using SpriteCallback = std::function<void(const engine::Sprite&)>;
  using FailureCallback = std::function<void(const std::string& message)>;

  virtual ~IAdTypeApiOfferImage() = default;

  virtual std::optional<std::string> GetOfferImageUrl() = 0;
  // Each call downloads anew. A refused call runs neither callback.
  virtual void GetOfferImageTexture2D(TextureCallback on_success, FailureCallback on_fail) = 0;
  virtual void GetOfferImageSprite(SpriteCallback on_success, FailureCallback on_fail) = 0;
};

template <AdType kType>
class IAdTypeApiEvent {
 public:
  virtual ~IAdTypeApiEvent() = default;

  virtual AdSignal<AdEventArgs<kType>>& OnDisplayed() = 0;
  virtual AdSignal<AdEventArgs<kType>>& OnClicked() = 0;
  virtual AdSignal<AdFailedToDisplayEventArgs<kType>>& OnFailedToDisplay() = 0;
};

template <AdType kType>
class IAdTypeApiSkippableEvent {
 public:
  virtual ~IAdTypeApiSkippableEvent() = default;

  virtual AdSignal<AdEventArgs<kType>>& OnSkipped() = 0;
};

template <AdType kType>
class IAdTypeApiFailedMemoryThreshold {
 public:
  virtual ~IAdTypeApiFailedMemoryThreshold() = default;

  virtual AdSignal<AdFailedMemoryThresholdEventArgs<kType>>& OnFailedMemoryThreshold() = 0;
};

// What interstitials, prestitials and rewarded videos have in common.
template <AdType kType>
class IAdTypeApiFullScreen : public IAdTypeApi,
                             public IAdTypeApiCacheable,
                             public IAdTypeApiEvent<kType> {
 public:
  virtual AdSignal<AdEventArgs<kType>>& OnLoaded() = 0;
  virtual AdSignal<AdFailedToLoadEventArgs<kType>>& OnFailedToLoad() = 0;
  virtual AdSignal<AdEventArgs<kType>>& OnDismissed() = 0;

  // A new zone for each show. Throws ArgumentException without `on_finalize`.
  virtual std::shared_ptr<IGuardFailedToDisplay> CreateGuardFailedToDisplayZone(
      GuardFinalizer<kType> on_finalize) = 0;
};

// A full-screen ad that can be told which surface of the game asked for it.
template <AdType kType>
class IAdTypeApiSurfaced : public IAdTypeApiFullScreen<kType>,
                           public IAdTypeApiFailedMemoryThreshold<kType>,
                           public IAdTypeApiOfferImage {
 public:
  using IAdTypeApi::Show;
  using IAdTypeApiCacheable::ShowIfAvailableOrPrecache;

  virtual void Show(const std::optional<std::string>& surface_name) = 0;
  virtual bool ShowIfAvailableOrPrecache(const std::optional<std::string>& surface_name) = 0;
};

class IAdTypeApiBannerAd : public IAdTypeApi,
                           public IAdTypeApiEvent<AdType::BannerAd>,
                           public IAdTypeApiFailedMemoryThreshold<AdType::BannerAd> {
 public:
  virtual void SetPosition(BannerPosition position) = 0;
  virtual void Hide() = 0;
};

class IAdTypeApiInterstitialAd : public IAdTypeApiSurfaced<AdType::InterstitialAd>,
                                 public IAdTypeApiSkippableEvent<AdType::InterstitialAd> {};

class IAdTypeApiPrestitialAd : public IAdTypeApiFullScreen<AdType::PrestitialAd>,
                               public IAdTypeApiSkippableEvent<AdType::PrestitialAd> {};

class IAdTypeApiRewardedAd : public IAdTypeApiSurfaced<AdType::RewardedAd> {
 public:
  virtual AdSignal<RewardedAdCreditSuccessEventArgs>& OnCreditValidationSuccess() = 0;
  virtual AdSignal<RewardedAdCreditFailureEventArgs>& OnCreditValidationFailure() = 0;

  virtual void Notify(RewardedAdNotificationType flags,
                      const std::optional<std::string>& surface_name) = 0;
};

// Unlike the ads, custom content keeps working while the service is disabled.
class ICustomContentApi : public IAdSlotManageable {
 public:
  virtual AdSignal<CustomContentLoadEventArgs>& OnLoaded() = 0;
  virtual AdSignal<CustomContentFailedToLoadEventArgs>& OnFailedToLoad() = 0;
  virtual AdSignal<CustomContentHandleClickEventArgs>& OnHandleClick() = 0;
  virtual AdSignal<CustomContentFailedHandleClickEventArgs>& OnFailedHandleClick() = 0;

  virtual void Load() = 0;
  virtual void Destroy() = 0;
  virtual bool Exists() = 0;
};

}  // namespace duovex::contracts
