#pragma once

#include <optional>

#include "ads/engine/credit/reward.h"
#include "ads/engine/utils.h"
#include "support/lifetime.h"
#include "support/signal.h"

namespace duovex::ads::engine {

class Credit;

// Has each announced credit validated, acknowledges it, and raises the result.
class CreditValidator {
 public:
  // Listens for credits; calling it again changes nothing.
  void Attach();

  support::Signal<const CreditSuccessEventArgs&> on_success;
  // Always with an empty code and "Validation Error": the SDK's own reason is only logged.
  support::Signal<const CreditFailureEventArgs&> on_failure;

 private:
  void Validate(Credit& credit);
  void HandleSuccess(const Credit& credit, const std::optional<Reward>& reward);
  void HandleFailure(const Credit& credit, const Text& error_code);
  void RaiseFailure(const Credit& credit);

  support::ScopedConnection credit_available_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::ads::engine
