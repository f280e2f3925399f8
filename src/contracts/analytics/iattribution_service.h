#pragma once

#include <string_view>

#include "framework/services/iservice.h"
#include "support/enum_names.h"

namespace duovex::contracts {

DUOVEX_ENUM(AttributionEvent, SessionCount = 0, RevenueLte199, RevenueLte399, RevenueGt399);

// Turns session and purchase milestones into attribution events. The game does not register it.
class IAttributionService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "AttributionService";

  virtual void SendEvent(AttributionEvent event) = 0;
  virtual void SendRevenueEvent(double price_in_cents) = 0;
};

}  // namespace duovex::contracts
