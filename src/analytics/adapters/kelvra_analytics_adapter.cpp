/*
 * Feeds the in-house SDK from two sides: direct calls from the analytics service, and
 * implementation events that other adapters publish through that service. Start fills the shared
 * config and hands it to KA::Init, then relays the SDK's session signals as its own. SetService
 * subscribes to the implementation events, which are moved to the SDK's owner thread and checked
 * against sent_marks_ where they may be tracked only once. A separate subscription waits for
 * tracking consent and passes on the advertising id when access is granted.
 */
#include "analytics/adapters/kelvra_analytics_adapter.h"

#include <utility>

#include "analytics/sdk/ka.h"
#include "analytics/sdk/thread_dispatcher.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/consent/izelvo_personal_data_access_service.h"
#include "contracts/online/iuser_service.h"
#include "framework/infra/application_info.h"

namespace duovex::analytics {

using contracts::EventData;

KelvraAnalyticsAdapter::KelvraAnalyticsAdapter(
    contracts::IPersistencyService& db, contracts::IUserService* user_service,
    contracts::IZelvoCoreComplianceService& core_compliance_service, AnalyticsHosts hosts)
    : AbstractAnalyticsAdapter("KelvraGames.Framework.Services.Analytics.KelvraAnalyticsAdapter"),
      user_service_(user_service),
      core_compliance_service_(core_compliance_service),
      sent_marks_(db, logger_) {
  config_->hosts = std::move(hosts);
  tracking_status_ =
      core_compliance_service_.OnAppleAppTrackingTransparencyConsentChanged().connect(
          sigc::mem_fun(*this, &KelvraAnalyticsAdapter::OnTrackingStatusChanged));
}

std::string KelvraAnalyticsAdapter::GetImplementationId() const {
  return contracts::ImplementationIds::kKelvraAnalytics;
}

void KelvraAnalyticsAdapter::SetService(contracts::IAnalyticsService* service) {
  // Dropping the old subscription first means that a replaced service can no longer reach this
  // adapter, and that setting the same service again does not make it handle each event twice.
  implementation_events_.Disconnect();
  if (service) {
    implementation_events_ = service->ImplementationEventDelegate().connect(
        sigc::mem_fun(*this, &KelvraAnalyticsAdapter::OnImplementationEvent));
  }
  AbstractAnalyticsAdapter::SetService(service);
}

void KelvraAnalyticsAdapter::Start() {
  // Comes before ReadSettings, so that an application version found in the context can take the
  // place of the one from ApplicationInfo.
  FillIdentifiers();
  // The config is validated only after the settings were read; if either step fails, KA::Init is
  // not called.
  is_ready_ = ReadSettings() && KA::IsValidConfig(*config_);
  if (!is_ready_) return;

  KA::Init(config_);
  session_relays_ += KA::OnSessionEnding([this] { OnSessionEnding().emit(); });
  session_relays_ += KA::OnSessionEnded([this] { OnSessionEnded().emit(); });
  session_relays_ += KA::OnSessionCreated([this] { OnSessionCreated().emit(); });
}

void KelvraAnalyticsAdapter::Destroy() {
  session_relays_.Clear();
  // Passing null ends the subscription to implementation events as well as clearing the service.
  SetService(nullptr);
}

void KelvraAnalyticsAdapter::FillIdentifiers() {
  config_->SetApplicationVersion(framework::ApplicationInfo::Version())
      .SetIDFA(AdvertisingIdOrDefault())
      .SetIDFV(
          core_compliance_service_.PersonalDataAccessService()->DataLinks().PlatformVendorId());
  if (user_service_) config_->SetUserId(user_service_->GetUserId());
}

KAConfig::Text KelvraAnalyticsAdapter::AdvertisingIdOrDefault() const {
  constexpr const char* kDefault = contracts::DataAccessLinks::kDefaultPlatformAdvertisingId;
  // Refusal can show up in two ways, as a negative answer here or as an exception from the access
  // below. Both end in the default id, so FillIdentifiers has a value to set in either case.
  if (!core_compliance_service_.IsIDFAAccessAuthorized()) return kDefault;
  try {
    return core_compliance_service_.PersonalDataAccessService()
        ->DataLinks()
        .PlatformAdvertisingId();
  } catch (const contracts::PersonalDataAccessNotAuthorizedException&) {
    return kDefault;
  }
}

bool KelvraAnalyticsAdapter::ReadSettings() {
  namespace keys = contracts::AnalyticsServiceConsts::Context;
  using enum ConfigOptions;
  if (!HasAnalyticsContext()) {
    logger_.Fatal(kContextNotDefined);
    return false;
  }

  KAConfig& config = *config_;
  if (!SetConfigFromContext<std::string>(config.application_id, keys::kApplicationId, Required) ||
      !SetConfigFromContext<std::string>(config.application_version, keys::kApplicationVersion,
                                         None) ||
      !SetConfigFromContext<contracts::PayloadExtras>(config.payload_additions,
                                                      keys::kPayloadExtras, None)) {
    return false;
  }

  // This setting and the next are optional: when one is absent, the value already held stays and
  // the adapter can still become ready.
  if (const auto type = FindSetting(keys::kBufferType)) {
    config.buffer_type = type->As<contracts::BufferType>();
  }
  if (const auto dates = FindSetting(keys::kRevokeEventPersistence)) {
    // A setting that is present but has no usable value gives an empty set of dates, and then no
    // sent mark is revoked.
    sent_marks_.SetRevokeDates(dates->ValueOr(contracts::RevokeDates()));
  }
  return true;
}

void KelvraAnalyticsAdapter::TrackEvent(const std::string& event_name,
                                        const EventData& event_data) {
  KA::TrackEvent(event_name, event_data);
}

void KelvraAnalyticsAdapter::TrackRevenue(int amount, const EventData& parameters) {
  KA::TrackRevenue(amount, parameters);
}

std::any KelvraAnalyticsAdapter::CreateServerRevenueEvent(int amount, const EventData& parameters) {
  const std::optional<Event> event = KA::CreateServerRevenueEvent(amount, parameters);
  // Unwraps the optional, so that the std::any holds an Event and not an optional of one. When the
  // SDK gives no event the result is empty, and callers have to test for that before casting.
  return event ? std::any(*event) : std::any();
}

void KelvraAnalyticsAdapter::AddConfigFromContext(const std::string& key,
                                                  contracts::PayloadFunction data) {
  config_->AddToPayload(key, std::move(data));
}

void KelvraAnalyticsAdapter::RemoveConfigFromContext(const std::string& key) {
  config_->payload_additions->Remove(key);
}

void KelvraAnalyticsAdapter::DestroyAnalyticsData() { KA::DestroyAnalyticsData(); }

void KelvraAnalyticsAdapter::Enable(bool enabled) {
  logger_.Info("Enable is called with parameter: {0}", enabled);
}

void KelvraAnalyticsAdapter::OnImplementationEvent(
    const contracts::AnalyticsImplementationEvent& event) {
  // Off the owner thread, the method calls itself again over there, where this test fails and the
  // event is handled. The event is captured by reference, so the dispatcher has to finish the call
  // before this one returns. Handling events on one thread also keeps each check of a sent mark
  // together with the write that follows it.
  if (ThreadDispatcher* dispatcher = KA::Dispatcher();
      dispatcher && !dispatcher->IsOnOwnerThread()) {
    return dispatcher->RunOnOwnerThread([&] {
      logger_.Debug(
          "Tracking attribution called outside of Main thread. Executing on Main thread.");
      OnImplementationEvent(event);
    });
  }

  // Events of other types fall through without effect.
  if (const auto* id = dynamic_cast<const contracts::TrackingProviderAttributionEvent*>(&event)) {
    TrackAttributionOnce(*id);
  } else if (const auto* request = dynamic_cast<const contracts::TrackEventRequest*>(&event)) {
    TrackRequest(*request);
  }
}

void KelvraAnalyticsAdapter::TrackAttributionOnce(
    const contracts::TrackingProviderAttributionEvent& event) {
  using contracts::AnalyticsServiceConsts::EventPersistencyCategory::kAttribution;
  if (sent_marks_.IsSpent(kAttribution)) {
    return logger_.Debug("Adjust attribution sent previously. Skipping resending.");
  }
  KA::TrackAttribution(event.advertising_id);
  // Marked after tracking, so that an exception from the SDK leaves the attribution unmarked and
  // it is tried again the next time it is published.
  sent_marks_.MarkSent(kAttribution);
}

void KelvraAnalyticsAdapter::TrackRequest(const contracts::TrackEventRequest& request) {
  // Requests without only_once neither read nor write a mark. For example, appsflyer_id_mapping is
  // tracked once and then skipped, while appsflyer_appopenttribution is tracked at each request.
  if (request.only_once && sent_marks_.IsSpent(request.event_name)) {
    return logger_.Debug(
        "Event {0} sent previously. Skipping resending due to this event is required only one "
        "time.",
        request.event_name);
  }
  KA::TrackEvent(request.event_name, request.parameters);
  if (request.only_once) sent_marks_.MarkSent(request.event_name);
}

void KelvraAnalyticsAdapter::OnTrackingStatusChanged(
    contracts::AppTrackingAuthorizationStatus status) {
  // The platform's status alone is not enough; the compliance service has to allow access too.
  if (status != contracts::AppTrackingAuthorizationStatus::Authorized ||
      !core_compliance_service_.IsIDFAAccessAuthorized()) {
    return;
  }
  try {
    KA::ProcessNewIDFA(
        core_compliance_service_.PersonalDataAccessService()->DataLinks().PlatformAdvertisingId());
    // Reached only when the id was read and passed on without an exception, after which further
    // changes of status are no longer of interest.
    tracking_status_.Disconnect();
  } catch (const contracts::PersonalDataAccessNotAuthorizedException&) {
    // Stays subscribed: the next change may bring access.
  }
}

}  // namespace duovex::analytics
