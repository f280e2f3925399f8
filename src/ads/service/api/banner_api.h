/*
 * Passes show, hide and position calls to the banner adapter for the slot that slots_.Accept
 * gives, and drops the call when it gives none.
 */
#pragma once

#include "ads/service/api/ad_type_api.h"

namespace duovex::ads::service {

class AdTypeApiBannerAd : public AdTypeApi<AdType::BannerAd, contracts::IAdTypeApiBannerAd,
                                           IAdvertisingInternalBannerAd> {
 public:
  using AdTypeApi::AdTypeApi;

  void Show() override {
    // This comes before Accept, so the cleanup happens even when no slot is accepted and nothing
    // is shown.
    slots_.DestroyScheduledAdSlots();
    if (const Text slot = slots_.Accept(kShowingLine)) adapter_.Show(*slot);
  }

  void Hide() override {
    slots_.DestroyScheduledAdSlots();
    if (const Text slot = slots_.Accept("[{0}] Hiding Ad '{1}' with Standard API.")) {
      adapter_.Hide(*slot);
    }
  }

  void SetPosition(contracts::BannerPosition position) override {
    // The position fills {2}; the first two places are left for Accept to fill.
    const Text slot =
        slots_.Accept("[{0}] Setting '{1}' position to '{2}' with Standard API.", position);
    if (slot) adapter_.SetPosition(*slot, position, /*use_safe_area_only=*/true);
  }

  AdSignal<contracts::BannerAdFailedMemoryThresholdEventArgs>& OnFailedMemoryThreshold() override {
    return adapter_.Events().failed_memory_threshold;
  }
};

}  // namespace duovex::ads::service
