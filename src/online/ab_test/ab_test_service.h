#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/online/iab_test_service.h"
#include "contracts/online/iuser_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/services/abstract_service.h"
#include "online/ab_test/ab_test_api_adapter.h"
#include "online/ab_test/ab_test_storage.h"
#include "online/ab_test/iab_test.h"
#include "support/lifetime.h"

namespace duovex::online {

// At each start it either asks how the player's test is going or asks to be put in one. While the
// player is in a test, every analytics event carries the test's and the variant's key.
class ABTestService : public framework::AbstractService, public contracts::IABTestService {
 public:
  // Without a client it makes the real one when it wakes.
  explicit ABTestService(std::unique_ptr<IABTestApiAdapter> api = nullptr);

  void Awake() override;
  void Start() override;
  void Destroy() override;

  support::Signal<const contracts::ABTestEventArgs&>& OnRegisterTestSuccess() override {
    return register_success_;
  }
  support::Signal<const contracts::ABTestErrorArgs&>& OnRegisterTestFail() override {
    return register_fail_;
  }
  support::Signal<const contracts::ABTestEventArgs&>& OnExitTest() override { return exit_test_; }
  support::Signal<>& OnBootFlowCompleted() override { return boot_flow_completed_; }

  std::optional<contracts::ABTestInstanceData> GetRegisteredTest() const override;
  bool IsInABTest() const override;
  bool IsABTestLoading() const override { return flow_ == Flow::Running; }
  bool IsABTestLoaded() const override { return flow_ == Flow::Ended; }
  bool ForceToExitCurrentTest() override;

 private:
  using Instance = contracts::ABTestInstanceData;
  enum class Flow { Idle, Running, Ended };

  void CallRegister();
  void OnRegisterReply(const Instance& assignment);
  void TakeAssignment(Instance assignment);
  void Refuse(const std::string& test_key, int error_code, const std::string& reason);

  void CallNotifyStatus(const std::string& test_key, const std::string& status,
                        std::optional<std::string> reason = {});
  void OnNotifyReply(const NotifyStatusResponse& reply);

  void CallGetTestStatus();
  void OnStatusReply(const std::string& test_status);

  void WarnIfRefused(std::string_view call, const framework::RestErrorResponse& error) const;
  void EndFlow(const char* outcome);
  void FinishSilently();
  void FinishWithSuccess();
  void FinishWithError(int error_code, const std::string& message);
  void FinishWithExitTest(const Instance& instance);

  void SetABTestDataToAnalyticsPayload();
  void ClearABTestDataFromAnalyticsPayload();

  bool CurrentStatusIs(const char* status) const;
  // Empty without a current test.
  std::string CurrentTestKey() const;
  IABTest* ImplementationOf(const Instance& instance) const;

  support::Signal<const contracts::ABTestEventArgs&> register_success_;
  support::Signal<const contracts::ABTestErrorArgs&> register_fail_;
  support::Signal<const contracts::ABTestEventArgs&> exit_test_;
  support::Signal<> boot_flow_completed_;

  framework::ServiceDependency<contracts::IPersistencyService> store_{this};
  framework::ServiceDependency<contracts::IUserService> user_{this};
  framework::ServiceDependency<contracts::IAnalyticsService> analytics_{this};

  std::unique_ptr<IABTestApiAdapter> api_;  // Its replies end with it.
  std::optional<ABTestStorage> storage_;
  std::map<std::string, std::shared_ptr<IABTest>> implementations_;  // By slug.
  Flow flow_ = Flow::Idle;
  bool analytics_payload_set_ = false;
  support::Lifetime lifetime_;
};

}  // namespace duovex::online
