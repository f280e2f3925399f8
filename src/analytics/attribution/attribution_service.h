#pragma once

#include "contracts/analytics/iattribution_service.h"
#include "contracts/analytics/izelvo_attribution_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/services/abstract_service.h"

namespace duovex::analytics {

// Counts the runs since the install and reports milestones under the key of the present one. A
// player who had the app before the counting began reports nothing.
class AttributionService : public framework::AbstractService,
                           public contracts::IAttributionService {
 public:
  AttributionService();

  void Awake() override;
  void Start() override;

  void SendEvent(contracts::AttributionEvent event) override;
  void SendRevenueEvent(double price_in_cents) override;

 private:
  framework::ServiceDependency<contracts::IPersistencyService> db_{this};
  framework::ServiceDependency<contracts::IZelvoAttributionService> attribution_{this};
};

}  // namespace duovex::analytics
