#pragma once

#include <memory>

#include "ads/engine/screen_facts.h"
#include "ads/service/adapter/iadvertising_internal.h"
#include "contracts/ads/iadvertising_service.h"
#include "platform/ad_sdk/inative_ad_sdk.h"

namespace duovex::ads::service {

class InternalFactory {
 public:
  InternalFactory() = delete;

  // The adapter for `service`, which owns it and may still be under construction.
  static std::unique_ptr<IAdvertisingInternal> Create(contracts::IAdvertising& service,
                                                      std::shared_ptr<platform::INativeAdSdk> sdk,
                                                      const engine::ScreenFacts& screen);
};

}  // namespace duovex::ads::service
