/*
 * Chooses the analytics adapters by run mode, platform and tracking consent, then passes tracking
 * calls on to them. Awake reads the settings, locks the attribution provider, and builds and wakes
 * the adapters; Start starts them and opens the ready gate that TrackRevenue, TrackEvent and
 * PublishEvent check. The adapter list is the shared state: calls walk it in order, and a change
 * of tracking consent can still append to it later.
 */
#include "analytics/analytics_service.h"

#include <utility>

#include "analytics/adapters/adjust_adapter.h"
#include "analytics/adapters/apps_flyer_adapter.h"
#include "analytics/adapters/kelvra_analytics_adapter.h"
#include "analytics/adapters/mock_analytics_adapter.h"
#include "analytics/provider_lock.h"
#include "contracts/analytics/implementation_events.h"
#include "framework/context/context.h"
#include "framework/infra/application_info.h"

namespace duovex::analytics {
namespace {

namespace keys = contracts::AnalyticsServiceConsts::Context;
using contracts::AppTrackingAuthorizationStatus;
using contracts::ATTAttributionAdapterRunMode;
using contracts::EventData;
using contracts::IAnalyticsAdapter;

// A value of another type throws, which keeps the service from being registered.
framework::AnyValue SettingOr(const char* key, framework::AnyValue absent) {
  const auto& context = framework::Context::GetInstance();
  return context.ContainsData(keys::kName, key) ? context.GetData(keys::kName, key) : absent;
}

// Stores the payload when the event is an Event. The pointer cast gives null for other types, so
// PublishEvent can offer the same event to both maps. A later event with the same implementation
// id replaces the earlier payload.
template <class Event, class Payloads>
void KeepPayload(const contracts::AnalyticsImplementationEvent& event, Payloads& payloads) {
  if (const auto* match = dynamic_cast<const Event*>(&event)) {
    payloads[event.implementation_id] = match->payload;
  }
}

}  // namespace

// An empty list still counts as a list: the service then makes no adapters of its own and has none
// until a consent change adds one.
AnalyticsService::AnalyticsService(AnalyticsBackEnds back_ends,
                                   std::optional<std::vector<Adapter>> adapters)
    : AbstractService("KelvraGames.Framework.Services.Analytics.AnalyticsService"),
      back_ends_(std::move(back_ends)),
      makes_own_adapters_(!adapters),
      implementations_(std::move(adapters).value_or(std::vector<Adapter>())) {
  logger_.Info("Initializing AnalyticsService...");
}

void AnalyticsService::Awake() {
  // Comes first, because the attribution id and run mode it sets decide what CreateAdapters
  // builds.
  ReadSettingsAndLockProvider();
  connections_ += core_compliance_->OnAppleAppTrackingTransparencyConsentChanged().connect(
      sigc::mem_fun(*this, &AnalyticsService::OnTrackingStatusChanged));
  if (makes_own_adapters_) CreateAdapters();
  connections_ +=
      db_->OnAdapterFailed().connect(sigc::mem_fun(*this, &AnalyticsService::ReportInconsistency));

  if (!HasAnalyticsContext()) return logger_.Fatal(kContextNotDefined);
  for (const Adapter& adapter : implementations_) {
    adapter->SetService(this);
    adapter->Awake();
  }
}

void AnalyticsService::ReadSettingsAndLockProvider() {
  if (HasAnalyticsContext()) {
    environment_ = SettingOr(keys::kEnvironment, framework::ApplicationInfo::Environment())
                       .As<framework::Environment>();
  } else {
    logger_.Fatal(kContextNotDefined);
  }
  const auto requested =
      SettingOr(keys::kAttributionImplementationId, active_attribution_id_).ValueOr(std::string());
  run_mode_ = SettingOr(keys::kATTAttributionRunMode, run_mode_).As<ATTAttributionAdapterRunMode>();
  const bool force_older = SettingOr(keys::kForceToUseOlderVersion, false).ValueOr(false);
  // Adapter creation and the lookup on a consent change go by the id the lock returns, not by the
  // requested one.
  active_attribution_id_ = LockAttributionProvider(requested, force_older, *db_, logger_);
}

void AnalyticsService::CreateAdapters() {
  implementations_.push_back(std::make_shared<KelvraAnalyticsAdapter>(
      *db_, user_service_.Get(), *core_compliance_, back_ends_.hosts));

  Adapter attribution = CreateAttributionAdapter();
  // A compliant adapter is held back while the user has yet to answer the tracking prompt;
  // OnTrackingStatusChanged adds it once an answer arrives. In the other cases the run mode
  // decides now.
  const bool waits_for_answer = attribution->IsFullyiOS14Compliant() &&
                                core_compliance_->IsAppleAppTrackingSupportedOnCurrentDevice() &&
                                core_compliance_->AppleAppTrackingTransparencyUserConsentStatus() ==
                                    AppTrackingAuthorizationStatus::NotDetermined;
  if (!waits_for_answer) AddByRunMode(std::move(attribution));
}

// An id other than AppsFlyer's yields Adjust, even an unknown or empty one. Each call makes a new
// adapter, so it can also be used just to ask whether the provider is compliant.
AnalyticsService::Adapter AnalyticsService::CreateAttributionAdapter() const {
  if (active_attribution_id_ == contracts::ImplementationIds::kAppsFlyer) {
    return std::make_shared<AppsFlyerAdapter>(back_ends_.apps_flyer);
  }
  return std::make_shared<AdjustAdapter>();
}

// Normal adds the adapter as it is, and a mode not named here adds nothing. In the other three
// modes the editor gets the mock, iOS gets nothing unless the mode is Off and tracking is
// authorized, and other platforms get the adapter itself. So RunOffline on iOS adds nothing, while
// Off with consent adds the adapter.
void AnalyticsService::AddByRunMode(Adapter adapter) {
  using enum ATTAttributionAdapterRunMode;
  if (run_mode_ == Normal) {
    logger_.Debug("Adding Attribution Implementation '{0}'.", adapter->GetImplementationId());
  } else if (run_mode_ != Off && run_mode_ != RunOffline && run_mode_ != RunDisabled) {
    return;
  } else if (back_ends_.platform == framework::Platform::EngineEditor) {
    adapter = std::make_shared<MockAnalyticsAdapter>();
  } else if (back_ends_.platform == framework::Platform::Ios &&
             !(run_mode_ == Off &&
               core_compliance_->IsAppleAppTrackingTransparencyConsentAuthorized())) {
    return;
  }
  if (IsNewAdapter(adapter)) implementations_.push_back(std::move(adapter));
}

// The run mode does not apply here, and earlier session subscribers are not carried over.
void AnalyticsService::AddAfterStartUp(const Adapter& adapter) {
  if (!IsNewAdapter(adapter)) return;
  adapter->SetService(this);
  adapter->Awake();
  adapter->Start();
  // The adapter joins the list even when it is not ready; it then just misses OnServiceReady. The
  // service's own ready flag is not touched.
  implementations_.push_back(adapter);
  if (adapter->IsReady()) adapter->OnServiceReady();
}

bool AnalyticsService::IsNewAdapter(const Adapter& adapter) const {
  const std::string id = adapter->GetImplementationId();
  if (!GetImplementationById(id)) return true;
  logger_.Warn("Attribution Implementation already added. Cannot be adding twice: '{0}'", id);
  return false;
}

// One adapter that is not ready stops the start-up and keeps tracking calls blocked. With three
// adapters and the second not ready, the first has started but is not told so, and the third is
// not started.
void AnalyticsService::Start() {
  for (const Adapter& adapter : implementations_) {
    adapter->Start();
    if (!adapter->IsReady()) {
      return logger_.Fatal("'{0}' AnalyticsAdapter is not ready. Please check the Config.",
                           adapter->GetImplementationId());
    }
  }
  // Set before the loop so that adapters can already track from OnServiceReady; CheckReady would
  // turn them away otherwise.
  is_ready_ = true;
  for (const Adapter& adapter : implementations_) adapter->OnServiceReady();
}

void AnalyticsService::Destroy() {
  for (const Adapter& adapter : implementations_) adapter->Destroy();
}

support::Connections AnalyticsService::OnSessionEnding(std::function<void()> listener) {
  return Subscribe(&IAnalyticsAdapter::OnSessionEnding, listener);
}

support::Connections AnalyticsService::OnSessionEnded(std::function<void()> listener) {
  return Subscribe(&IAnalyticsAdapter::OnSessionEnded, listener);
}

support::Connections AnalyticsService::OnSessionCreated(std::function<void()> listener) {
  return Subscribe(&IAnalyticsAdapter::OnSessionCreated, listener);
}

// Calls the given member function on each adapter to get its signal, so the listener runs once for
// each adapter that raises the event. Before Awake, a service that makes its own adapters has none
// to connect to.
support::Connections AnalyticsService::Subscribe(SessionEvent event,
                                                 const std::function<void()>& listener) {
  support::Connections connections;
  for (const Adapter& adapter : implementations_) {
    connections += (*adapter.*event)().connect(listener);
  }
  return connections;
}

// Logs on each refused call, and the caller then drops its work: events tracked too early are not
// queued.
bool AnalyticsService::CheckReady() const {
  if (!is_ready_) {
    logger_.Fatal(
        "You cannot use this service, because it is not ready. Please make sure that is properly "
        "booted.");
  }
  return is_ready_;
}

// Works before the service is ready, unlike the tracking calls. An unknown id yields an empty any,
// so callers have to check before they cast.
std::any AnalyticsService::CreateServerRevenueEvent(const std::string& implementation_id,
                                                    int amount, const EventData& parameters) {
  IAnalyticsAdapter* adapter = GetImplementationById(implementation_id);
  return adapter ? adapter->CreateServerRevenueEvent(amount, parameters) : std::any();
}

void AnalyticsService::TrackRevenue(int amount, const EventData& parameters) {
  if (!CheckReady()) return;
  for (const Adapter& adapter : implementations_) adapter->TrackRevenue(amount, parameters);
}

void AnalyticsService::TrackEvent(const std::string& event_name, const EventData& event_data) {
  if (!CheckReady()) return;
  for (const Adapter& adapter : implementations_) adapter->TrackEvent(event_name, event_data);
}

// Payloads are kept before the ready check, so one that arrives during start-up can still be
// queried later, even though subscribers do not hear of that event.
void AnalyticsService::PublishEvent(const contracts::AnalyticsImplementationEvent& event) {
  KeepPayload<contracts::TrackingProviderConversionEvent>(event, conversion_payloads_);
  KeepPayload<contracts::TrackingProviderAppOpenAttributionEvent>(event,
                                                                  app_open_attribution_payloads_);
  if (CheckReady()) implementation_event_delegate_.emit(event);
}

void AnalyticsService::DestroyAnalyticsData() {
  for (const Adapter& adapter : implementations_) adapter->DestroyAnalyticsData();
}

std::optional<contracts::ObjectMap> AnalyticsService::GetTrackingProviderConversionPayload(
    const std::string& implementation_id) const {
  const auto found = conversion_payloads_.find(implementation_id);
  return found == conversion_payloads_.end() ? std::nullopt : found->second;
}

std::optional<contracts::ObjectMap> AnalyticsService::GetTrackingProviderAppOpenAttributionPayload(
    const std::string& implementation_id) const {
  const auto found = app_open_attribution_payloads_.find(implementation_id);
  return found == app_open_attribution_payloads_.end() ? std::nullopt : found->second;
}

IAnalyticsAdapter* AnalyticsService::GetImplementationById(const std::string& id) const {
  for (const Adapter& adapter : implementations_) {
    if (adapter->GetImplementationId() == id) return adapter.get();
  }
  return nullptr;
}

void AnalyticsService::AddConfigFromContext(const std::string& key,
                                            contracts::PayloadFunction data) {
  for (const Adapter& adapter : implementations_) adapter->AddConfigFromContext(key, data);
}

void AnalyticsService::RemoveConfigFromContext(const std::string& key) {
  for (const Adapter& adapter : implementations_) adapter->RemoveConfigFromContext(key);
}

// A compliant adapter joins on any status if it is not in use yet. One that is not compliant is
// added here only when tracking is authorized; when tracking is restricted or denied, it is
// switched off but stays in the list.
void AnalyticsService::OnTrackingStatusChanged(AppTrackingAuthorizationStatus status) {
  using enum AppTrackingAuthorizationStatus;
  logger_.Debug(
      "AppleAppTransparencyTrackingStatusChangeListener received status change signal {0}", status);
  const Adapter adapter = CreateAttributionAdapter();
  IAnalyticsAdapter* in_use = GetImplementationById(active_attribution_id_);

  if (adapter->IsFullyiOS14Compliant()) {
    if (!in_use) AddAfterStartUp(adapter);
  } else if (status == Authorized) {
    AddAfterStartUp(adapter);
  } else if (in_use && (status == Restricted || status == Denied)) {
    in_use->Enable(false);
  }
}

void AnalyticsService::ReportInconsistency(const contracts::AdapterFailedEventArgs& report) {
  EventData data;
  for (const auto& [key, value] : report.payload) data.Set(key, value);
  TrackEvent("data_adapter_inconsistency", data);
}

}  // namespace duovex::analytics
