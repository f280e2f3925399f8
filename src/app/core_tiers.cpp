/*
 * Gives the framework the core services as four factory functions, together with the callbacks it
 * uses to send events and to ask about installs and tracking. A tier function fills a batch
 * through the wiring and returns it; none of them runs until the framework calls it. Where the
 * framework waits for a service, the tier connects the gate it was passed to that service's
 * signal. The callbacks look their services up at the time of the call, because they are handed
 * over before any service exists.
 */
#include "app/core_tiers.h"

#include <functional>
#include <memory>
#include <utility>

#include "analytics/analytics_service.h"
#include "analytics/attribution/zelvo_attribution_service.h"
#include "app/player_data.h"
#include "consent/compliance_service.h"
#include "consent/core/engine_compliance_listener_service.h"
#include "consent/core/zelvo_core_compliance_analytics_helper.h"
#include "consent/core/zelvo_core_compliance_service.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/analytics/izelvo_attribution_service.h"
#include "contracts/consent/icompliance_service.h"
#include "contracts/consent/izelvo_core_compliance_service.h"
#include "contracts/services/igame_config.h"
#include "engine/core/settings.h"
#include "framework/services/service_locator.h"
#include "online/ab_test/ab_test_service.h"
#include "online/instruments/instruments_service.h"
#include "online/parent/varnox_api_adapter.h"
#include "online/user/user_service.h"
#include "persistence/persistency_service.h"
#include "persistence/player_prefs_adapter.h"

namespace duovex::app {
namespace {

using namespace contracts;
using framework::KGAppServices;
using framework::ServiceBatch;
using framework::ServiceLocator;
using TrackingAnalytics = consent::ZelvoCoreComplianceAnalyticsHelper;

// Gives null when the service is not there, so callers have to check. The callbacks that use
// GetService instead take a reference and have no such way out.
template <class Key>
Key* Find() {
  return ServiceLocator::Instance().FindService<Key>();
}

ServiceBatch Tier1(const Wiring& wiring, KGAppServices::Gate on_initialized,
                   KGAppServices::TrackingGate on_tracking_changed) {
  ServiceBatch batch;
  wiring.Add<IPersistencyService, persistence::PersistencyService>(
      batch, persistence::PersistencyService::Adapters{
                 std::make_shared<persistence::PlayerPrefsAdapter>()});
  wiring.Add<IUserService, online::UserService>(batch);
  auto& core = wiring.Add<IZelvoCoreComplianceService, consent::ZelvoCoreComplianceService>(
      batch, wiring.sdks.device_ids, wiring.sdks.app_set_id, wiring.sdks.app_tracking_script);
  // Connected before the batch is returned for loading, so that nothing the service signals while
  // it starts is missed.
  core.OnServiceInitialized().connect(on_initialized);
  // The gate is copied into the listener because the parameter ends with this call, while the
  // status may change much later. The framework receives the status as the name of its enumerator.
  core.OnAppleAppTrackingTransparencyConsentChanged().connect(
      [=](AppTrackingAuthorizationStatus status) {
        on_tracking_changed(support::EnumName(status));
      });
  return batch;
}

ServiceBatch Tier2(const Wiring& wiring) {
  ServiceBatch batch;
  // One host serves as both production and sandbox, so events go to hosts.analytics whichever of
  // the two the service picks.
  const std::string host = engine::Setting("hosts.analytics");
  wiring.Add<IAnalyticsService, analytics::AnalyticsService>(
      batch, analytics::AnalyticsBackEnds{.hosts = {.production = host, .sandbox = host},
                                          .apps_flyer = wiring.sdks.apps_flyer});
  wiring.Add<consent::EngineComplianceListenerService>(batch, wiring.sdks.engine_analytics);
  return batch;
}

ServiceBatch Tier3(const Wiring& wiring, KGAppServices::Gate on_boot_checks_completed) {
  ServiceBatch batch;
  wiring.Add<IZelvoAttributionService, analytics::ZelvoAttributionService>(batch, wiring.sdks.skan);
  wiring.Add<IInstrumentsService, online::InstrumentsService>(batch);
  // PlayerDeletion makes its object once and keeps it, so the compliance service shares the very
  // object that settled an owed deletion at the start.
  auto& compliance = wiring.Add<IComplianceService, consent::ComplianceService>(
      batch, consent::ComplianceSettings::Load(), std::make_unique<online::VarnoxApiAdapter>(),
      PlayerDeletion(*wiring.sdks.notifications));
  // The signal carries an argument that the gate does not take, so the lambda drops it.
  compliance.OnBootChecksCompleted().connect([=](const auto&) { on_boot_checks_completed(); });
  return batch;
}

// The outcome may come before the game configuration exists; it then waits for it.
void OnABTestReady() {
  ServiceLocator::Instance().GetServiceAsync<IGameConfig>(
      [](IGameConfig& config) { config.OnABTestReady(); });
}

ServiceBatch Tier4(const Wiring& wiring) {
  ServiceBatch batch;
  auto& ab_test = wiring.Add<IABTestService, online::ABTestService>(batch);
  // Success, failure and leaving the test all lead to the same call, so the game configuration
  // hears of each outcome. It can hear more than once, for example when a test is registered and
  // later left.
  const auto on_outcome = [](const auto&) { OnABTestReady(); };
  ab_test.OnRegisterTestSuccess().connect(on_outcome);
  ab_test.OnRegisterTestFail().connect(on_outcome);
  ab_test.OnExitTest().connect(on_outcome);
  ab_test.OnBootFlowCompleted().connect([] {});  // The service insists on a listener.
  return batch;
}

// Takes a snapshot at each call. The service it reads is added in tier 1, so it must not be called
// before that tier is loaded.
framework::AppTrackingState AppTrackingState() {
  const auto& core = ServiceLocator::Instance().GetService<IZelvoCoreComplianceService>();
  return {.supported = core.IsAppleAppTrackingSupportedOnCurrentDevice(),
          .authorized = core.IsAppleAppTrackingTransparencyConsentAuthorized(),
          .denied_or_restricted = core.IsAppleAppTrackingTransparencyConsentDeniedOrRestricted(),
          .onboarding_shown_before =
              core.IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore()};
}

// Adds the consent status as it stands at the call; the caller gives only the reason and the
// source.
void TrackPopupNotShown(const std::string& reason, const std::string& source) {
  const auto& core = ServiceLocator::Instance().GetService<IZelvoCoreComplianceService>();
  TrackingAnalytics::TrackATTFunnelPopupShowStepNotShownEvent(
      reason, core.AppleAppTrackingTransparencyUserConsentStatus(), source);
}

// An event that comes while there is no analytics service is dropped, not queued. That service
// arrives with tier 2.
void TrackEvent(const std::string& name, const EventData& data) {
  if (auto* analytics = Find<IAnalyticsService>()) analytics->TrackEvent(name, data);
}

// False means either a later session or no attribution service yet; the caller cannot tell the two
// apart.
bool IsFirstInstallSession() {
  const auto* attribution = Find<IZelvoAttributionService>();
  return attribution && attribution->IsFirstInstallSession();
}

std::int64_t GetFirstInstallTimestamp() {
  const auto* attribution = Find<IZelvoAttributionService>();
  // -1 says that there is no attribution service to ask, so it must not be taken for a time.
  return attribution ? attribution->GetFirstInstallTimestamp() : -1;
}

}  // namespace

KGAppServices CoreTiers(const Wiring& wiring) {
  // bind_front copies its arguments, and std::cref makes that a copied reference, so the tiers see
  // the caller's own wiring. The gates stay open as parameters: the framework passes two to tier
  // 1, one to tier 3 and none to the others.
  return {
      .create_tier1 = std::bind_front(Tier1, std::cref(wiring)),
      .create_tier2 = std::bind_front(Tier2, std::cref(wiring)),
      .create_tier3 = std::bind_front(Tier3, std::cref(wiring)),
      .create_tier4 = std::bind_front(Tier4, std::cref(wiring)),
      .track_event = TrackEvent,
      .is_first_install_session = IsFirstInstallSession,
      .get_first_install_timestamp = GetFirstInstallTimestamp,
      .app_tracking_state = AppTrackingState,
      .track_popup_query = TrackingAnalytics::TrackATTFunnelStepPopupQueryEvent,
      .track_popup_not_shown = TrackPopupNotShown,
  };
}

}  // namespace duovex::app
