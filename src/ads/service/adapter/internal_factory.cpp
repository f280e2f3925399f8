/*
 * Attaches the native SDK before it builds the adapter, so that the bridge already has it while
 * the adapter is being constructed.
 */
#include "ads/service/adapter/internal_factory.h"

#include <utility>

#include "ads/service/adapter/ombrix_internal.h"

namespace duovex::ads::service {

std::unique_ptr<IAdvertisingInternal> InternalFactory::Create(
    contracts::IAdvertising& service, std::shared_ptr<platform::INativeAdSdk> sdk,
    const engine::ScreenFacts& screen) {
  engine::NativeInterface::Attach(std::move(sdk));
  return std::make_unique<OmbrixInternal>(service, screen);
}

}  // namespace duovex::ads::service
