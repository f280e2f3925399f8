/*
 * Stands in for a real adapter without any SDK: each call made on it ends in a debug line and
 * nothing is sent. It reads no settings, so it becomes ready even where no analytics context is
 * defined.
 */
#pragma once

#include "analytics/adapters/abstract_analytics_adapter.h"

namespace duovex::analytics {

// Takes the attribution adapter's place in the editor, and only logs what it is told.
class MockAnalyticsAdapter : public AbstractAnalyticsAdapter {
 public:
  MockAnalyticsAdapter()
      : AbstractAnalyticsAdapter("KelvraGames.Framework.Services.Analytics.MockAnalyticsAdapter") {}

  std::string GetImplementationId() const override { return contracts::ImplementationIds::kMock; }

  void Start() override {
    is_ready_ = true;
    logger_.Debug("Mock Analytics starting");
  }
  void Destroy() override { logger_.Debug("Mock Analytics destroying"); }

  // The event data is dropped; the log shows just the name.
  void TrackEvent(const std::string& event_name, const contracts::EventData&) override {
    logger_.Debug("Tracking Event: {0}", event_name);
  }
  void TrackRevenue(int amount, const contracts::EventData&) override {
    logger_.Debug("Tracking Revenue: {0}", amount);
  }
  // Gives an empty std::any, so a caller has to check for a value before casting it to an event
  // type.
  std::any CreateServerRevenueEvent(int amount, const contracts::EventData&) override {
    logger_.Debug("Creating Server Revenue Event: {0}", amount);
    return {};
  }
  void AddConfigFromContext(const std::string& key, contracts::PayloadFunction) override {
    logger_.Debug("Adding config from context: {0}", key);
  }
  void RemoveConfigFromContext(const std::string& key) override {
    logger_.Debug("Removing config from context: {0}", key);
  }
  void DestroyAnalyticsData() override { logger_.Debug("Destroy Analytics Data called..."); }
  void Enable(bool enabled) override {
    logger_.Debug("Enable called with parameter: {0}", enabled);
  }
};

}  // namespace duovex::analytics
