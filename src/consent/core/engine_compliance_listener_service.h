#pragma once

#include <memory>
#include <string_view>

#include "contracts/consent/izelvo_core_compliance_service.h"
#include "framework/services/abstract_service.h"
#include "platform/engine_analytics/engine_analytics.h"

namespace duovex::consent {

// Keeps the engine's built-in analytics in line with the tracking authorisation. What it has
// limited or switched off stays so for the rest of the run.
class EngineComplianceListenerService : public framework::AbstractService {
 public:
  static constexpr std::string_view kTypeName = "EngineComplianceListenerService";

  explicit EngineComplianceListenerService(std::shared_ptr<platform::IEngineAnalytics> analytics);

  // Call it when the app loads, so that nothing is collected before the status is known.
  static void DisableAutoInitialization(platform::IEngineAnalytics& analytics);

  void Awake() override;
  void Start() override { ApplyStatus(); }
  void Destroy() override { status_change_.Disconnect(); }

  void EnableAnalytics(bool limited);
  void DisableAnalytics();

 private:
  void ApplyStatus();

  framework::ServiceDependency<contracts::IZelvoCoreComplianceService> core_{this};
  std::shared_ptr<platform::IEngineAnalytics> analytics_;
  support::ScopedConnection status_change_;
};

}  // namespace duovex::consent
