/*
 * Completes the ad APIs with what is special to a type, such as skip events or reward
 * notifications, and bundles one API of each type for the service. Calls that act on an ad first
 * pass through slots_, which yields a slot or refuses; signals are handed out from the adapter
 * without that check.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/service/api/banner_api.h"
#include "ads/service/api/custom_content_api.h"
#include "ads/service/api/full_screen_api.h"
#include "support/text.h"

namespace duovex::ads::service {

class AdTypeApiInterstitialAd
    : public SurfacedApi<AdType::InterstitialAd, contracts::IAdTypeApiInterstitialAd> {
 public:
  using SurfacedApi::SurfacedApi;

  AdSignal<contracts::InterstitialAdEventArgs>& OnSkipped() override { return Events().skipped; }
};

class AdTypeApiPrestitialAd
    : public FullScreenApi<AdType::PrestitialAd, contracts::IAdTypeApiPrestitialAd> {
 public:
  using FullScreenApi::FullScreenApi;

  // Does the same as the Destroy in AdTypeApi, with another log line.
  void Destroy() override { slots_.Destroy("[{0}] Destroying Ad '{1}' with AdSlot API."); }
  AdSignal<contracts::PrestitialAdEventArgs>& OnSkipped() override { return Events().skipped; }
};

class AdTypeApiRewardedAd : public SurfacedApi<AdType::RewardedAd, contracts::IAdTypeApiRewardedAd,
                                               IAdvertisingInternalRewardedAd> {
 public:
  using Flags = contracts::RewardedAdNotificationType;
  using SurfacedApi::SurfacedApi;

  // Accept supplies {0} and {1}, the type and the slot, so the arguments given here start at {2}.
  // Without a slot the call was refused and logged, and the adapter hears nothing.
  void Notify(Flags flags, const Text& surface_name) override {
    const Text slot =
        slots_.Accept("[{0}] Notifying '{1}' Flags='{2}' SurfaceName='{3}' with Standard API.",
                      FlagNames(flags), surface_name);
    if (slot) adapter_.Notify(*slot, flags, surface_name);
  }

  // The credit signals live in CreditEvents, apart from the display and click signals in Events.
  AdSignal<contracts::RewardedAdCreditSuccessEventArgs>& OnCreditValidationSuccess() override {
    return adapter_.CreditEvents().validation_success;
  }
  AdSignal<contracts::RewardedAdCreditFailureEventArgs>& OnCreditValidationFailure() override {
    return adapter_.CreditEvents().validation_failure;
  }

 private:
  // Turns a combination of flags into names for the log, joined by ", " in the order of
  // EnumValues. When no flag matches, it falls back to the name of the value as a whole.
  static std::string FlagNames(Flags flags) {
    std::vector<std::string> names;
    for (const Flags flag : support::EnumValues<Flags>()) {
      if (HasFlag(flags, flag)) names.push_back(support::EnumName(flag));
    }
    return names.empty() ? support::EnumName(flags) : support::Join(names, ", ");
  }
};

// One of each, over the same adapter and slots.
struct AdTypeApis {
  // The slot manager is shared, so the test mode switched through one API holds for the others.
  // Each API still has its own ApiSlots, and with it its own list of slots left behind.
  AdTypeApis(AdvertisingService& service, IAdvertisingInternal& adapter, AdSlotManager& slots)
      : banner(service, adapter.BannerAd(), slots),
        interstitial(service, adapter.InterstitialAd(), slots),
        prestitial(service, adapter.PrestitialAd(), slots),
        rewarded(service, adapter.RewardedAd(), slots),
        custom_content(service, adapter.CustomContent(), slots) {}

  AdTypeApiBannerAd banner;
  AdTypeApiInterstitialAd interstitial;
  AdTypeApiPrestitialAd prestitial;
  AdTypeApiRewardedAd rewarded;
  CustomContentApi custom_content;
};

}  // namespace duovex::ads::service
