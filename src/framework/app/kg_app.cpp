/*
 * Starts the app's core once and answers questions about it from one shared AppState. Init checks
 * the configuration, writes the contexts, then hands the services to a TierLoader, whose
 * completion callback marks the app initialized and emits the signal. The id and run mode are read
 * back from the context, while the install and tracking queries go to the callbacks in the stored
 * configuration.
 */
#include "framework/app/kg_app.h"

#include <utility>

#include "engine/core/singleton.h"
#include "framework/app/core_consts.h"
#include "framework/app/culture.h"
#include "framework/app/tier_loader.h"
#include "framework/context/context_builder.h"
#include "framework/errors/kg_exception_helper.h"
#include "framework/infra/application_info.h"
#include "framework/logging/logger.h"

namespace duovex::framework {
namespace {

using CoreApp = CoreAppConsts::Context;

struct AppState {
  KGAppConfig config;
  // Stays false after Init too when either context that it checks is missing; AppId and RunMode
  // then throw.
  bool contexts_initialized = false;
  bool initialized = false;
  std::optional<TierLoader> tiers;
  support::Signal<> on_init_completed;
};

AppState& State() { return engine::Singleton<AppState>(); }

Logger& Log() { return Logger::Factory::Create<KGApp>(); }

// The flag is set before the signal goes out, so a handler that asks Initialized() gets true.
void CompleteInit() {
  State().initialized = true;
  Log().Debug("Starting initialization KelvraGames Core App ended successfully! " +
              std::string(29, '='));
  State().on_init_completed.emit();
}

AnyValue ReadCoreAppValue(std::string_view key, const char* name_in_error) {
  if (!State().contexts_initialized) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kServiceParametersAreNotSetInContext,
                                             ErrorSource(KGApp::kClassName), {name_in_error});
  }
  return Context::GetInstance().GetData(CoreApp::kName, key);
}

// False before Init, so the install queries answer false and -1 without calling the service
// callbacks.
bool HasAttribution() { return State().tiers && State().tiers->HasTier3Services(); }

}  // namespace

void KGApp::Init(KGAppConfig config) {
  AppState& app = State();
  // The loader doubles as the mark of an earlier Init. A bad culture name or a failed Validate
  // throws before it is set, so a later call runs from the top instead of being skipped.
  if (app.tiers) {
    return Log().Debug("KelvraGames Core App already initialized, skipping init this request!!!");
  }
  Log().Debug("Starting initialization KelvraGames Core App " + std::string(49, '='));
  app.config = std::move(config);
  ForceCulture(app.config.force_culture_thread_info, Log());

  Log().Info("Starting KGErrorRepository...");
  KGErrorRepository::Start();
  if (!app.config.Validate()) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kSdkNotConfiguredProperlyToRun,
                                             ErrorSource(kClassName), {std::string(kClassName)});
  }

  Log().Info("Creating CoreApp context.");
  CoreAppContextInitializer::Run(app.config);
  const Context& context = Context::GetInstance();
  app.contexts_initialized =
      context.HasContext(CoreApp::kName) && context.HasContext("AnalyticsService");

  Log().Info("Starting core frameworks... [{0}]", app.contexts_initialized);
  // The loader is stored before Start runs, so a nested Init during start-up is skipped, and one
  // after a throwing Start is too.
  app.tiers.emplace(app.config.services, Log(), CompleteInit).Start();
}

support::Signal<>& KGApp::OnInitCompleted() { return State().on_init_completed; }

bool KGApp::Initialized() { return State().initialized; }

std::optional<std::string> KGApp::AppId() {
  return ReadCoreAppValue(CoreApp::kKeyKGAppId, "CoreAppConsts.Context.KEY__KG_APP_ID")
      .TryAs<std::string>();
}

// Throws like AppId until the contexts are there; Debug stands in only for a value missing from
// them.
Mode KGApp::RunMode() {
  return ReadCoreAppValue(CoreApp::kKeyAppRunMode, "CoreAppConsts.Context.KEY__APP_RUN_MODE")
      .ValueOr(Mode::Debug);
}

bool KGApp::IsFirstInstallSession() {
  return HasAttribution() && State().config.services.is_first_install_session();
}

std::int64_t KGApp::GetFirstInstallTimestamp() {
  return HasAttribution() ? State().config.services.get_first_install_timestamp() : -1;
}

bool KGApp::ShouldShowAppleAppTrackingTransparencyPopup() {
  const KGAppConfig& config = State().config;
  const AppTrackingState state = config.services.app_tracking_state();
  const bool responded = state.authorized || state.denied_or_restricted;
  // Onboarding holds the popup back in one case only: there is a view controller, it was shown
  // before, and it is not set to display on each start.
  const bool onboarding_allows =
      !config.has_apple_tracking_onboarding_view_controller || !state.onboarding_shown_before ||
      config.display_apple_tracking_onboarding_view_controller_on_each_start_if_not_responded;
  const bool show = state.supported && !responded && onboarding_allows;

  config.services.track_popup_query(state.authorized, state.supported, state.supported);
  Log().Info(
      "=== Checking parameters for ShouldShowAppleAppTrackingTransparencyPopup call "
      "(shouldShow: {0})\n"
      "|--- IsAppleAppTrackingSupportedOnCurrentDevice({1})\n"
      "|--- IsAppleAppTrackingTransparencyConsentAuthorized({2})\n"
      "|--- IsAppleAppTrackingTransparencyConsentDeniedOrRestricted({3})\n",
      show, state.supported, state.authorized, state.denied_or_restricted);
  // An unsupported device is reported as such even if an answer is recorded. "unknown" is left for
  // a supported device without an answer, where onboarding held the popup back.
  if (!show) {
    const char* if_supported = responded ? "responded_before" : "unknown";
    config.services.track_popup_not_shown(state.supported ? if_supported : "not_supported",
                                          "app_start");
  }
  return show;
}

// Both contexts get the same id. Init runs this after Validate and before it looks for the
// contexts.
void CoreAppContextInitializer::Run(const KGAppConfig& config) {
  ContextBuilder::Create()
      .BeginContext(CoreConsts::Context::kName)
      .PutData(CoreConsts::Context::kKeyAppId, config.kg_app_id);
  ContextBuilder::Create()
      .BeginContext(CoreApp::kName)
      .PutData(CoreApp::kKeyKGAppId, config.kg_app_id)
      .PutData(CoreApp::kKeyAppRunMode, ApplicationInfo::RunMode());
}

}  // namespace duovex::framework
