/*
 * Loads and destroys custom content through the adapter, for the slot accepted at the time of the
 * call, and hands out the adapter's own signals.
 */
#pragma once

#include "ads/service/api/ad_type_api.h"

namespace duovex::ads::service {

// The loader of a slot left behind is kept, since its items may still be on screen.
class CustomContentApi
    : public AdTypeApiAbstract<AdType::CustomContent, contracts::ICustomContentApi,
                               IAdvertisingInternalCustomContent> {
 public:
  using AdTypeApiAbstract::AdTypeApiAbstract;

  // Loading is the adapter's Precache. Without an accepted slot nothing is requested of it.
  void Load() override {
    if (const Text slot = slots_.Accept("[{0}] Loading Ad '{1}' with Standard API.")) {
      adapter_.Precache(*slot);
    }
  }

  // Destroys only the slot that Accept gives now; this call does not go back to a slot used
  // earlier.
  void Destroy() override {
    if (const Text slot = slots_.Accept(kDestroyingLine)) adapter_.Destroy(*slot);
  }

  AdSignal<contracts::CustomContentLoadEventArgs>& OnLoaded() override {
    return adapter_.Events().loaded;
  }
  AdSignal<contracts::CustomContentFailedToLoadEventArgs>& OnFailedToLoad() override {
    return adapter_.Events().failed_to_load;
  }
  AdSignal<contracts::CustomContentHandleClickEventArgs>& OnHandleClick() override {
    return adapter_.Events().handle_click;
  }
  AdSignal<contracts::CustomContentFailedHandleClickEventArgs>& OnFailedHandleClick() override {
    return adapter_.Events().failed_handle_click;
  }
};

}  // namespace duovex::ads::service
