#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "contracts/ads/ad_event_args.h"

// Guard zones turn a stream of ad events into one callback. A waiting zone keeps itself alive, so
// callers are free to drop it.
namespace duovex::contracts {

// Waits for the ad SDK to start.
class IGuardInitialization {
 public:
  virtual ~IGuardInitialization() = default;

  virtual bool IsInitialized() const = 0;
  // Set once, with whether the start succeeded. Poll it: waiting would block the main thread.
  virtual std::shared_future<bool> InitializationTask() const = 0;
};

// Wraps one show of a full-screen ad and reports its outcome exactly once.
class IGuardFailedToDisplay {
 public:
  virtual ~IGuardFailedToDisplay() = default;

  virtual bool IsAvailable() = 0;
  virtual void Show(const std::optional<std::string>& surface_name = std::nullopt) = 0;
  virtual void ShowIfAvailableOrPrecache(
      const std::optional<std::string>& surface_name = std::nullopt) = 0;
};

// (true, dismissal, null) when the ad was seen, (false, null, failure) when it failed to display,
// and (false, null, null) when there was no ad or it was destroyed before it had an outcome.
template <AdType kType>
using GuardFinalizer = std::function<void(bool success, const AdEventArgs<kType>* dismissal,
                                          const AdFailedToDisplayEventArgs<kType>* failure)>;

}  // namespace duovex::contracts
