/*
 * Sets up three variants of ThreadedBuffer that differ in their logger name, in whether an idle
 * worker polls or sleeps, and in an optional clean-up step handed to the base.
 */
#include "analytics/sdk/buffers/buffer_async.h"

#include <string>

#include "contracts/persistence/ipersistency_service.h"
#include "framework/services/service_locator.h"

namespace duovex::analytics {
namespace {

bool IsOldAssetBundleEvent(const Event& event) {
  const std::string name = event.Detail("ev");
  const std::string version = event.Detail("app_version");
  // Both the name and the version must match; asset-bundle events from other versions stay in the
  // queue.
  return (name == "asset_bundle_load" || name == "asset_bundle_download") &&
         (version == "8.2.0" || version == "8.3.0" || version == "8.3.1" || version == "8.3.2");
}

}  // namespace

BufferAsync::BufferAsync(const BufferSetup& setup)
    : ThreadedBuffer("KelvraGames.Analytics.BufferAsync", setup, Idle::Poll) {}

BufferAsyncThreadOptimized::BufferAsyncThreadOptimized(const BufferSetup& setup)
    : ThreadedBuffer("KelvraGames.Analytics.BufferAsyncThreadOptimized", setup, Idle::Sleep) {}

BufferAsyncThreadOptimizedWithVOPEX4275Fix::BufferAsyncThreadOptimizedWithVOPEX4275Fix(
    const BufferSetup& setup)
    : ThreadedBuffer("KelvraGames.Analytics.BufferAsyncThreadOptimizedWithVOPEX4275Fix", setup,
                     Idle::Sleep, &CleanUpOnce) {}

void BufferAsyncThreadOptimizedWithVOPEX4275Fix::CleanUpOnce(EventQueue& events) {
  auto& store = framework::ServiceLocator::Instance().GetService<contracts::IPersistencyService>();
  if (store.GetBool(kPersistenceKey)) return;
  if (events.RemoveIf(IsOldAssetBundleEvent)) events.Save();
  // Set after the save, so a run cut short in between repeats the clean-up, which does no harm. It
  // is set even if no event matched.
  store.SetBool(kPersistenceKey, true, /*flush=*/true);
}

}  // namespace duovex::analytics
