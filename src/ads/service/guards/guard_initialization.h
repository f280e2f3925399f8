#pragma once

#include <functional>
#include <future>
#include <memory>

#include "contracts/ads/iadvertising_service.h"
#include "support/signal.h"

namespace duovex::ads::service {

// Runs a callback once the ad SDK has reported its start. Its subscription keeps it alive.
class GuardInitialization : public contracts::IGuardInitialization {
 public:
  using Callback = std::function<void(bool success)>;

  // `on_continue` may be empty.
  static std::shared_ptr<GuardInitialization> Create(contracts::IAdvertising& service,
                                                     Callback on_continue);

  GuardInitialization(contracts::IAdvertising& service, Callback on_continue);

  bool IsInitialized() const override { return service_.IsInitialized(); }
  std::shared_future<bool> InitializationTask() const override { return task_; }

 private:
  void Complete(bool success);

  contracts::IAdvertising& service_;
  Callback on_continue_;
  std::promise<bool> completion_;
  std::shared_future<bool> task_ = completion_.get_future();
  sigc::connection subscription_;
};

}  // namespace duovex::ads::service
