#pragma once

#include <memory>

#include "analytics/adapters/abstract_analytics_adapter.h"
#include "analytics/adapters/sent_marks.h"
#include "analytics/sdk/ka_config.h"
#include "contracts/analytics/implementation_events.h"
#include "contracts/consent/izelvo_core_compliance_service.h"

namespace duovex::contracts {
class IUserService;
}

namespace duovex::analytics {

// Connects the analytics service to our own SDK: configures and starts it, passes every event on,
// and tracks what the attribution adapter asks it to.
class KelvraAnalyticsAdapter : public AbstractAnalyticsAdapter {
 public:
  // Without a user service there is no user id, and the adapter does not become ready.
  KelvraAnalyticsAdapter(contracts::IPersistencyService& db, contracts::IUserService* user_service,
                         contracts::IZelvoCoreComplianceService& core_compliance_service,
                         AnalyticsHosts hosts);

  std::string GetImplementationId() const override;
  void SetService(contracts::IAnalyticsService* service) override;
  void Start() override;
  void Destroy() override;

  void TrackEvent(const std::string& event_name, const contracts::EventData& event_data) override;
  void TrackRevenue(int amount, const contracts::EventData& parameters) override;
  // Holds an Event.
  std::any CreateServerRevenueEvent(int amount, const contracts::EventData& parameters) override;
  void AddConfigFromContext(const std::string& key, contracts::PayloadFunction data) override;
  void RemoveConfigFromContext(const std::string& key) override;
  void DestroyAnalyticsData() override;
  void Enable(bool enabled) override;

 private:
  void FillIdentifiers();
  bool ReadSettings();
  KAConfig::Text AdvertisingIdOrDefault() const;

  void OnImplementationEvent(const contracts::AnalyticsImplementationEvent& event);
  void TrackAttributionOnce(const contracts::TrackingProviderAttributionEvent& event);
  void TrackRequest(const contracts::TrackEventRequest& request);
  void OnTrackingStatusChanged(contracts::AppTrackingAuthorizationStatus status);

  std::shared_ptr<KAConfig> config_ = std::make_shared<KAConfig>();
  contracts::IUserService* user_service_;
  contracts::IZelvoCoreComplianceService& core_compliance_service_;
  SentMarks sent_marks_;
  support::ScopedConnection tracking_status_;
  support::ScopedConnection implementation_events_;
  support::Connections session_relays_;
};

}  // namespace duovex::analytics
