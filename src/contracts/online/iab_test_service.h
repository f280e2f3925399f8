#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/online/ab_test_instance_data.h"
#include "framework/services/iservice.h"
#include "support/signal.h"

namespace duovex::contracts {

struct ABTestEventArgs {
  ABTestInstanceData instance_data;
};

struct ABTestErrorArgs {
  int error_code = 0;
  std::string error_message;
};

// Places the player in at most one A/B test. Its start-up flow ends with at most one of the first
// three events and then OnBootFlowCompleted; all four need a listener before the service starts.
class IABTestService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IABTestService";

  virtual support::Signal<const ABTestEventArgs&>& OnRegisterTestSuccess() = 0;
  virtual support::Signal<const ABTestErrorArgs&>& OnRegisterTestFail() = 0;
  virtual support::Signal<const ABTestEventArgs&>& OnExitTest() = 0;
  virtual support::Signal<>& OnBootFlowCompleted() = 0;

  // The current test, even while the server has yet to confirm it.
  virtual std::optional<ABTestInstanceData> GetRegisteredTest() const = 0;
  virtual bool IsInABTest() const = 0;

  virtual bool IsABTestLoading() const = 0;
  virtual bool IsABTestLoaded() const = 0;

  // Leaves the current test and tells the server, without raising OnExitTest. Always true.
  virtual bool ForceToExitCurrentTest() = 0;
};

}  // namespace duovex::contracts
