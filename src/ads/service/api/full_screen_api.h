/*
 * Carries out the calls for full-screen ads: each gets a slot from slots_ and passes it to the
 * adapter, whose event set also supplies the signals handed to callers. The Show variants end in
 * ShowAd, and the show-or-precache variants in ShowOrPrecache, which chooses between ShowAd and
 * Precache. A guard made here works on the same object through IGuardedAd, so its shows take the
 * same path. SurfacedApi adds surface names to that path, and image downloads that start from an
 * address the adapter gives.
 */
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "ads/service/api/ad_type_api.h"
#include "ads/service/api/offer_image.h"
#include "ads/service/guards/guard_failed_to_display.h"

namespace duovex::ads::service {

// What the interstitial, prestitial and rewarded APIs share.
template <AdType kType, class Interface, class Adapter = IAdvertisingInternalFullScreen<kType>>
class FullScreenApi : public AdTypeApi<kType, Interface, Adapter>, private IGuardedAd<kType> {
 public:
  using AdTypeApi<kType, Interface, Adapter>::AdTypeApi;

  void Precache() override {
    // The base depends on template parameters, so its members need this->; a bare name would not
    // be looked up there.
    this->slots_.DestroyScheduledAdSlots();
    const Text slot = this->slots_.Accept("[{0}] Precaching Ad '{1}' with Standard API.");
    if (slot) this->adapter_.Precache(*slot);
  }

  bool IsAvailable() override {
    const Text slot = this->slots_.Resolve();
    return slot && this->adapter_.IsAvailable(*slot);
  }

  void Show() override { ShowAd(std::nullopt); }
  bool ShowIfAvailableOrPrecache() override { return ShowOrPrecache(std::nullopt); }

  std::shared_ptr<contracts::IGuardFailedToDisplay> CreateGuardFailedToDisplayZone(
      contracts::GuardFinalizer<kType> on_finalize) override {
    // IGuardedAd is a private base, so the conversion has to be made inside this class. The guard
    // keeps only the reference, so this object must outlive it.
    IGuardedAd<kType>& api = *this;
    return std::make_shared<GuardFailedToDisplay<kType>>(api, std::move(on_finalize));
  }

  AdSignal<contracts::AdEventArgs<kType>>& OnLoaded() override { return Events().loaded; }
  AdSignal<contracts::AdEventArgs<kType>>& OnDismissed() override { return Events().dismissed; }
  AdSignal<contracts::AdFailedToLoadEventArgs<kType>>& OnFailedToLoad() override {
    return Events().failed_to_load;
  }

 protected:
  AdEventSet<kType>& Events() override { return this->adapter_.Events(); }

  void ShowAd(const Text& surface_name) override {
    constexpr std::string_view kWithSurface =
        "[{0}] Showing Ad '{1}' SurfaceName='{2}' with Standard API.";
    this->slots_.DestroyScheduledAdSlots();
    // The surface name fills {2} of the longer line, which every type but the prestitial uses.
    const Text slot = this->slots_.Accept(
        kType == AdType::PrestitialAd ? kShowingLine : kWithSurface, surface_name);
    if (slot) this->adapter_.Show(*slot, surface_name);
  }

  // Without a slot it returns false and precaches nothing. With one, the result tells which branch
  // ran: true for a show, false for a precache. Availability is read once, before acting, so the
  // result matches the branch.
  bool ShowOrPrecache(const Text& surface_name) {
    if (!this->slots_.Resolve()) return false;
    const bool available = IsAvailable();
    available ? ShowAd(surface_name) : Precache();
    return available;
  }

 private:
  Text CurrentAdSlot() override { return this->slots_.Resolve(); }
};

// What the interstitial and rewarded APIs add: surface names and offer images.
template <AdType kType, class Interface, class Adapter = IAdvertisingInternalFullScreen<kType>>
class SurfacedApi : public FullScreenApi<kType, Interface, Adapter> {
  using Base = FullScreenApi<kType, Interface, Adapter>;
  using OfferImage = contracts::IAdTypeApiOfferImage;

 public:
  using Base::Base;
  using Base::Show;
  using Base::ShowIfAvailableOrPrecache;

  // This overload would hide the one without arguments, which the using declaration above keeps
  // callable.
  void Show(const Text& surface_name) override { this->ShowAd(surface_name); }
  bool ShowIfAvailableOrPrecache(const Text& surface_name) override {
    return this->ShowOrPrecache(surface_name);
  }

  Text GetOfferImageUrl() override {
    const Text slot = AcceptImageCall("URL");
    return slot ? this->adapter_.GetOfferImageUrl(*slot) : Text();
  }
  void GetOfferImageTexture2D(OfferImage::TextureCallback on_success,
                              OfferImage::FailureCallback on_fail) override {
    Download("as Texture2D", AsTexture(std::move(on_success)), std::move(on_fail));
  }
  void GetOfferImageSprite(OfferImage::SpriteCallback on_success,
                           OfferImage::FailureCallback on_fail) override {
    Download("Sprite", AsSprite(std::move(on_success)), std::move(on_fail));
  }

  AdSignal<contracts::AdFailedMemoryThresholdEventArgs<kType>>& OnFailedMemoryThreshold() override {
    return this->Events().failed_memory_threshold;
  }

 private:
  Text AcceptImageCall(std::string_view form) {
    return this->slots_.Accept("[{0}] Getting Offer Image {2} Ad '{1}' with Standard API.", form);
  }

  // Without a slot it returns before any request, and neither callback runs. The logger goes by
  // reference into a download that ends later, so it must still exist then.
  void Download(std::string_view form, OfferPictureCallback on_success,
                OfferImage::FailureCallback on_fail) {
    const Text slot = AcceptImageCall(form);
    if (!slot) return;
    RequestImageTexture(this->adapter_.GetOfferImageUrl(*slot), std::move(on_success),
                        std::move(on_fail), this->slots_.Log());
  }
};

}  // namespace duovex::ads::service
