#pragma once

#include <any>
#include <string>

#include "contracts/analytics/event_data.h"
#include "support/signal.h"

namespace duovex::contracts {

class IAnalyticsService;

// One analytics back end. The analytics service owns its adapters and calls them in order.
class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;

  virtual support::Signal<>& OnSessionEnding() = 0;
  virtual support::Signal<>& OnSessionEnded() = 0;
  virtual support::Signal<>& OnSessionCreated() = 0;

  virtual void SetService(IAnalyticsService* service) = 0;
  virtual IAnalyticsService* GetService() const = 0;

  // Amounts are in cents.
  virtual std::any CreateServerRevenueEvent(int amount, const EventData& parameters) = 0;
  virtual void TrackRevenue(int amount, const EventData& parameters) = 0;
  virtual void TrackEvent(const std::string& event_name, const EventData& event_data) = 0;
  virtual void AddConfigFromContext(const std::string& key, PayloadFunction data) = 0;
  virtual void RemoveConfigFromContext(const std::string& key) = 0;

  virtual void Start() = 0;
  virtual void Awake() = 0;
  virtual void Destroy() = 0;
  virtual bool IsReady() const = 0;
  virtual std::string GetImplementationId() const = 0;
  virtual void DestroyAnalyticsData() = 0;

  // True when the adapter needs no enabling or disabling as the tracking authorisation changes.
  virtual bool IsFullyiOS14Compliant() const = 0;
  virtual void Enable(bool enabled) = 0;
  virtual void OnServiceReady() = 0;
};

}  // namespace duovex::contracts
