#pragma once

#include <functional>
#include <memory>
#include <string>

#include "contracts/online/ivarnox_api_adapter.h"
#include "support/signal.h"

namespace duovex::consent {

class ConsentFunnel;
class ConsentState;
class ConsentSync;

// The United Kingdom's age gate: finds out by IP address whether it applies, and handles the
// answers of its two dialogs.
class AgeGate {
 public:
  AgeGate(ConsentState& state, ConsentSync& sync, ConsentFunnel& funnel,
          std::unique_ptr<contracts::IVarnoxApiAdapter> location_api);

  // Always answers. When the server cannot say, the last stored answer holds, or else "no".
  void CheckIfApplies(std::function<void(bool)> on_answer);

  // Queues the dialog that the stored age calls for, or reports the age as verified.
  void QueueDialog();

  void Subscribe(support::Connections& connections);

 private:
  void Answer(const std::function<void(bool)>& on_answer);
  void FallBack(const std::function<void(bool)>& on_answer);
  void OnAgeCollectionResult(const std::string& age_option);

  ConsentState& state_;
  ConsentSync& sync_;
  ConsentFunnel& funnel_;
  std::unique_ptr<contracts::IVarnoxApiAdapter> location_api_;
};

}  // namespace duovex::consent
