/*
 * Follows one attempt to show an ad to its end and calls the finalizer with the result. If the ad
 * is available, the guard subscribes to the events and then asks the API to show it; a dismissal,
 * a display failure or the abandonment of its slot ends the wait. If it is not available, the
 * finalizer runs at once. Each of these ways goes through Finalize, which drops the subscriptions
 * before calling out.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/service/adapter/iadvertising_internal.h"
#include "contracts/ads/iguard_zones.h"
#include "framework/errors/exceptions.h"

namespace duovex::ads::service {

// What a guard needs of its ad type's API.
template <AdType kType>
class IGuardedAd {
 public:
  virtual ~IGuardedAd() = default;

  virtual bool IsAvailable() = 0;
  virtual void Precache() = 0;
  virtual void ShowAd(const Text& surface_name) = 0;
  virtual Text CurrentAdSlot() = 0;
  virtual AdEventSet<kType>& Events() = 0;
};

// Reports the outcome of one show exactly once. While it waits, its subscriptions keep it alive.
template <AdType kType>
class GuardFailedToDisplay : public contracts::IGuardFailedToDisplay,
                             public std::enable_shared_from_this<GuardFailedToDisplay<kType>> {
 public:
  // The guard must be owned by a shared_ptr, since Subscribe and Finalize call shared_from_this,
  // which throws otherwise.
  GuardFailedToDisplay(IGuardedAd<kType>& api, contracts::GuardFinalizer<kType> on_finalize)
      : api_(api), on_finalize_(std::move(on_finalize)) {
    if (!on_finalize_) throw framework::ArgumentException("Value cannot be null: onFinalize");
  }

  bool IsAvailable() override { return api_.IsAvailable(); }

  void Show(const Text& surface_name) override {
    if (!TryShow(surface_name)) Finalize(nullptr, nullptr);
  }

  void ShowIfAvailableOrPrecache(const Text& surface_name) override {
    if (TryShow(surface_name)) return;
    api_.Precache();
    Finalize(nullptr, nullptr);
  }

 private:
  using Dismissal = contracts::AdEventArgs<kType>;
  using Failure = contracts::AdFailedToDisplayEventArgs<kType>;

  bool TryShow(const Text& surface_name) {
    if (!IsAvailable()) return false;
    // Subscribing comes first, as an event raised during ShowAd would otherwise be missed.
    Subscribe();
    api_.ShowAd(surface_name);
    return true;
  }

  void Subscribe() {
    const auto self = this->shared_from_this();
    AdEventSet<kType>& events = api_.Events();
    subscriptions_.push_back(events.dismissed.connect(
        [self](const Dismissal& args) { self->Finalize(&args, nullptr); }));
    subscriptions_.push_back(events.failed_to_display.connect(
        [self](const Failure& args) { self->Finalize(nullptr, &args); }));
    // Showing destroys the ads of slots left behind, and those are not this guard's.
    subscriptions_.push_back(
        events.abandoned.connect([self, own = api_.CurrentAdSlot()](const std::string& slot) {
          if (slot == own) self->Finalize(nullptr, nullptr);
        }));
  }

  void Finalize(const Dismissal* dismissal, const Failure* failure) {
    // Disconnecting releases the closures that hold this guard, so a local reference keeps it
    // alive until the finalizer has run.
    const auto self = this->shared_from_this();
    for (sigc::connection& subscription : std::exchange(subscriptions_, {})) {
      subscription.disconnect();
    }
    // Only a dismissal gives true. A display failure gives false with its arguments; an
    // unavailable ad or an abandoned slot gives false and two nulls.
    on_finalize_(dismissal != nullptr, dismissal, failure);
  }

  IGuardedAd<kType>& api_;
  contracts::GuardFinalizer<kType> on_finalize_;
  std::vector<sigc::connection> subscriptions_;
};

}  // namespace duovex::ads::service
