#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/analytics/event_data.h"
#include "framework/services/iservice.h"
#include "support/signal.h"

namespace duovex::framework {
enum class Environment : int;
}

namespace duovex::contracts {

class IAnalyticsAdapter;
struct AnalyticsImplementationEvent;

// The one door through which the app reports analytics. What is tracked before the service is
// ready is dropped. Main thread only.
class IAnalyticsService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IAnalyticsService";

  virtual support::Signal<const AnalyticsImplementationEvent&>& ImplementationEventDelegate() = 0;

  // Each subscribes to the adapters that the service has at the time of the call.
  [[nodiscard]] virtual support::Connections OnSessionEnding(std::function<void()> listener) = 0;
  [[nodiscard]] virtual support::Connections OnSessionEnded(std::function<void()> listener) = 0;
  [[nodiscard]] virtual support::Connections OnSessionCreated(std::function<void()> listener) = 0;

  virtual framework::Environment Environment() const = 0;
  virtual bool IsReady() const = 0;

  // Amounts are in cents. The event is built by the named adapter and not sent; without such an
  // adapter the result is empty.
  virtual std::any CreateServerRevenueEvent(const std::string& implementation_id, int amount,
                                            const EventData& parameters = {}) = 0;
  virtual void TrackRevenue(int amount, const EventData& parameters = {}) = 0;
  virtual void TrackEvent(const std::string& event_name, const EventData& event_data = {}) = 0;
  virtual void PublishEvent(const AnalyticsImplementationEvent& event) = 0;

  // Deletes what the adapters keep on the device. Nothing more is recorded in this run.
  virtual void DestroyAnalyticsData() = 0;

  virtual std::optional<ObjectMap> GetTrackingProviderConversionPayload(
      const std::string& implementation_id) const = 0;
  virtual std::optional<ObjectMap> GetTrackingProviderAppOpenAttributionPayload(
      const std::string& implementation_id) const = 0;
  virtual IAnalyticsAdapter* GetImplementationById(const std::string& id) const = 0;

  // Adds or replaces, and removes, a value that goes into the payload of every later event.
  virtual void AddConfigFromContext(const std::string& key, PayloadFunction data) = 0;
  virtual void RemoveConfigFromContext(const std::string& key) = 0;
};

}  // namespace duovex::contracts
