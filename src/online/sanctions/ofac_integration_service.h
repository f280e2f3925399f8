#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/online/iinstruments_service.h"
#include "contracts/online/iofac_integration_service.h"
#include "framework/services/abstract_service.h"
#include "online/sanctions/ofac_varnox_adapter.h"
#include "support/lifetime.h"

namespace duovex::online {

// Runs one check as it starts; the answer is reported and blocks nothing. Without the setting
// "secrets.risk" it cannot sign a query, and allows everyone without asking.
class OFACIntegrationService : public framework::AbstractService,
                               public contracts::IOFACIntegrationService {
 public:
  static constexpr double kRefreshIntervalSeconds = 600;

  OFACIntegrationService();

  void Awake() override;
  void Start() override;
  void Destroy() override;

  void CheckIp(const std::string& ip, ResultCallback on_result) override;
  void CheckStatusForClient(ResultCallback on_result) override;

 private:
  // The result, "unknown" at first, is filled in before the callback runs.
  std::shared_ptr<const CheckIpResponse> Ask(const std::string& ip,
                                             const ResultCallback& on_result);
  bool IsCoolingDown() const;
  void Report(bool allowed) const;

  framework::ServiceDependency<contracts::IInstrumentsService> instruments_{this};
  framework::ServiceDependency<contracts::IAnalyticsService> analytics_{this};
  std::optional<OFACVarnoxAdapter> adapter_;
  std::optional<double> remote_last_called_time_;
  std::shared_ptr<const CheckIpResponse> last_result_;  // For the public address learnt last.
  support::Lifetime lifetime_;
};

}  // namespace duovex::online
