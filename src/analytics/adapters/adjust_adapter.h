#pragma once

#include <chrono>

#include "analytics/adapters/abstract_analytics_adapter.h"

namespace duovex::analytics {

// The former attribution provider. It does nothing and never becomes ready, so a service that holds
// it is not ready either.
class AdjustAdapter : public AbstractAnalyticsAdapter {
 public:
  static constexpr auto kEffectivenessDate = std::chrono::year(2015) / 1 / 1;

  AdjustAdapter()
      : AbstractAnalyticsAdapter("KelvraGames.Framework.Services.Analytics.AdjustAdapter") {}

  std::string GetImplementationId() const override { return contracts::ImplementationIds::kAdjust; }
  void TrackEvent(const std::string&, const contracts::EventData&) override {}
  void TrackRevenue(int, const contracts::EventData&) override {}
  std::any CreateServerRevenueEvent(int, const contracts::EventData&) override { return {}; }
  void AddConfigFromContext(const std::string&, contracts::PayloadFunction) override {}
  void RemoveConfigFromContext(const std::string&) override {}
  void DestroyAnalyticsData() override {}
  void Enable(bool) override {}
};

}  // namespace duovex::analytics
