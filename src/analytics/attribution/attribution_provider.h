#pragma once

#include <string>

#include "analytics/attribution/attribution_records.h"
#include "contracts/analytics/event_data.h"
#include "support/signal.h"

namespace duovex::contracts {
class IAnalyticsService;
class IZelvoAttributionService;
}  // namespace duovex::contracts

namespace duovex::analytics {

// Turns named attribution events into signals for one outside channel.
class IAttributionProvider {
 public:
  virtual ~IAttributionProvider() = default;

  virtual support::Signal<const ZelvoAppAttributionProviderData&>&
  OnAttributionProviderSignalSent() = 0;

  virtual void Awake() = 0;
  virtual void Start() = 0;
  virtual void Destroy() = 0;
  virtual std::string GetProviderId() const = 0;

  // Ignores an empty key and a null value. A key's first value stays.
  virtual void RegisterAttributionProviderEvent(const std::string& event_key,
                                                const support::JsonValue& event_value) = 0;
  // Says whether a signal was sent.
  virtual bool SendAttributionProviderEvent(const std::string& event_key,
                                            const contracts::ObjectMap& parameters) = 0;
  virtual void SendRevenueEvent(int amount, const std::string& iso_currency_code,
                                const contracts::ObjectMap& parameters) = 0;
};

// The base of the providers: their services and the event keys they have been taught.
class AbstractAttributionProvider : public IAttributionProvider {
 public:
  AbstractAttributionProvider(contracts::IZelvoAttributionService& attribution_service,
                              contracts::IPersistencyService& persistency_service,
                              contracts::IAnalyticsService& analytics_service);

  support::Signal<const ZelvoAppAttributionProviderData&>& OnAttributionProviderSignalSent()
      override {
    return on_signal_sent_;
  }
  void RegisterAttributionProviderEvent(const std::string& event_key,
                                        const support::JsonValue& event_value) final;

 protected:
  framework::Logger& logger_;
  contracts::IZelvoAttributionService& attribution_service_;
  contracts::IPersistencyService& persistency_service_;
  contracts::IAnalyticsService& analytics_service_;
  bool enabled_ = true;
  contracts::ObjectMap event_map_;

 private:
  support::Signal<const ZelvoAppAttributionProviderData&> on_signal_sent_;
};

}  // namespace duovex::analytics
