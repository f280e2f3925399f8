/*
 * Offers one analytics interface over a list of adapters and holds the state behind it: the locked
 * attribution id, the run mode, the environment and the last payloads. Session listeners and
 * lookups by id work on the adapter list, so a service that makes its own adapters must have been
 * through Awake first. Tracking calls also need a successful Start.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/sdk/ka_config.h"
#include "contracts/analytics/analytics_consts.h"
#include "contracts/analytics/ianalytics_adapter.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/consent/izelvo_core_compliance_service.h"
#include "contracts/online/iuser_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/infra/device_info.h"
#include "framework/services/abstract_service.h"

namespace duovex::platform {
// An incomplete type is enough for the shared_ptr below, so this header need not include the
// platform one.
class IAppsFlyer;
}

namespace duovex::analytics {

// Where the service's own adapters report to.
struct AnalyticsBackEnds {
  AnalyticsHosts hosts;
  // Used only where AppsFlyer is the active attribution provider.
  std::shared_ptr<platform::IAppsFlyer> apps_flyer;
  // Defaults to the running device. Together with the run mode it decides whether the attribution
  // adapter is added, mocked or left out.
  framework::Platform platform = framework::DeviceInfo::Platform();
};

// Fans every call out to its adapters, in order: our own SDK's, then the attribution provider's. It
// is ready only if every adapter is when it starts.
class AnalyticsService : public framework::AbstractService, public contracts::IAnalyticsService {
 public:
  using Adapter = std::shared_ptr<contracts::IAnalyticsAdapter>;

  // Without a list of adapters, the service makes its own as it wakes.
  explicit AnalyticsService(AnalyticsBackEnds back_ends,
                            std::optional<std::vector<Adapter>> adapters = std::nullopt);

  void Awake() override;
  void Start() override;
  void Destroy() override;

  // Subscribers hear an event only if PublishEvent is called while the service is ready;
  // AdjustAttributionProvider listens here.
  support::Signal<const contracts::AnalyticsImplementationEvent&>& ImplementationEventDelegate()
      override {
    return implementation_event_delegate_;
  }
  // The connections cover the adapters listed at the time of the call.
  support::Connections OnSessionEnding(std::function<void()> listener) override;
  support::Connections OnSessionEnded(std::function<void()> listener) override;
  support::Connections OnSessionCreated(std::function<void()> listener) override;

  framework::Environment Environment() const override { return environment_; }
  // Awake sets the environment again where the analytics context exists, so a value set earlier is
  // then lost.
  void SetEnvironment(framework::Environment environment) { environment_ = environment; }
  // Turns true in Start, once every adapter has reported ready.
  bool IsReady() const override { return is_ready_; }

  std::any CreateServerRevenueEvent(const std::string& implementation_id, int amount,
                                    const contracts::EventData& parameters = {}) override;
  void TrackRevenue(int amount, const contracts::EventData& parameters = {}) override;
  void TrackEvent(const std::string& event_name,
                  const contracts::EventData& event_data = {}) override;
  void PublishEvent(const contracts::AnalyticsImplementationEvent& event) override;
  void DestroyAnalyticsData() override;

  // Gives the last payload for that id; empty until a conversion event for it has been published.
  std::optional<contracts::ObjectMap> GetTrackingProviderConversionPayload(
      const std::string& implementation_id) const override;
  std::optional<contracts::ObjectMap> GetTrackingProviderAppOpenAttributionPayload(
      const std::string& implementation_id) const override;
  // Null for an unknown id. The service shares ownership of the adapter, so callers must not
  // delete the pointer.
  contracts::IAnalyticsAdapter* GetImplementationById(const std::string& id) const override;

  void AddConfigFromContext(const std::string& key, contracts::PayloadFunction data) override;
  void RemoveConfigFromContext(const std::string& key) override;

 private:
  using Payloads = std::map<std::string, std::optional<contracts::ObjectMap>>;
  using SessionEvent = support::Signal<>& (contracts::IAnalyticsAdapter::*)();

  void ReadSettingsAndLockProvider();
  void CreateAdapters();
  Adapter CreateAttributionAdapter() const;
  void AddByRunMode(Adapter adapter);
  void AddAfterStartUp(const Adapter& adapter);
  bool IsNewAdapter(const Adapter& adapter) const;

  bool CheckReady() const;
  support::Connections Subscribe(SessionEvent event, const std::function<void()>& listener);
  void OnTrackingStatusChanged(contracts::AppTrackingAuthorizationStatus status);
  void ReportInconsistency(const contracts::AdapterFailedEventArgs& report);

  framework::ServiceDependency<contracts::IPersistencyService> db_{this};
  framework::ServiceDependency<contracts::IUserService> user_service_{this};
  framework::ServiceDependency<contracts::IZelvoCoreComplianceService> core_compliance_{this};

  AnalyticsBackEnds back_ends_;
  support::Signal<const contracts::AnalyticsImplementationEvent&> implementation_event_delegate_;
  // Requested when the context names no provider; Awake then puts the locked id here.
  std::string active_attribution_id_ = contracts::ImplementationIds::kAdjust;
  contracts::ATTAttributionAdapterRunMode run_mode_ =
      contracts::AnalyticsServiceConsts::kATTAttributionRunModeDefaultValue;
  framework::Environment environment_ = framework::Environment::Unknown;
  Payloads conversion_payloads_;
  Payloads app_open_attribution_payloads_;
  // Kept apart from the list, because an empty list that was passed in must not set off
  // CreateAdapters.
  bool makes_own_adapters_;
  // Only ever appended to, so adapters are called in the order they joined.
  std::vector<Adapter> implementations_;
  bool is_ready_ = false;
  support::Connections connections_;
};

}  // namespace duovex::analytics
