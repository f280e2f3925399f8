/*
 * Completes a future and an optional callback with the outcome of the SDK's start, at once with
 * true if it has already started, or else when the event arrives.
 */
#include "ads/service/guards/guard_initialization.h"

#include <utility>

namespace duovex::ads::service {

std::shared_ptr<GuardInitialization> GuardInitialization::Create(contracts::IAdvertising& service,
                                                                 Callback on_continue) {
  auto zone = std::make_shared<GuardInitialization>(service, std::move(on_continue));
  if (service.IsInitialized()) {
    zone->Complete(true);
  } else {
    zone->subscription_ = service.OnSdkInitialized().connect(
        [zone](const contracts::SdkInitializedEventArgs& args) { zone->Complete(args.success); });
  }
  return zone;
}

GuardInitialization::GuardInitialization(contracts::IAdvertising& service, Callback on_continue)
    : service_(service), on_continue_(std::move(on_continue)) {}

void GuardInitialization::Complete(bool success) {
  // A promise throws on a second value, so the subscription is dropped before the first is set.
  subscription_.disconnect();
  completion_.set_value(success);
  // The future is ready by now, so the callback can read it without blocking.
  if (on_continue_) on_continue_(success);
}

}  // namespace duovex::ads::service
