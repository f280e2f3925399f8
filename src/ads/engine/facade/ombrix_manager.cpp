/*
 * Keeps one registered ad manager and passes its settings to the options and the runner.
 * Registration creates the context, options and runner; a start then copies the settings in,
 * subscribes to the runner's events, starts the runner and opens the ad tables. Runner events come
 * back out through the manager's own signals. Once Dispose has dropped the runner, a start only
 * logs an error, and Pause and Resume do nothing.
 */
#include "ads/engine/facade/ombrix_manager.h"

#include <charconv>
#include <utility>

#include "ads/engine/logger.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "engine/scene/scene.h"
#include "support/text.h"

namespace duovex::ads::engine {
namespace {

using duovex::engine::Console;

// The state behind the static calls. Instance tests the handle before it searches the scene, so a
// manager that is already registered is kept.
struct Registration {
  duovex::engine::Handle<OmbrixManager> instance;
  bool test_mode = false;
};

Registration& Registered() { return duovex::engine::Singleton<Registration>(); }

}  // namespace

OmbrixManager* OmbrixManager::Instance() {
  if (Registered().test_mode && !Registered().instance) {
    if (auto* found = duovex::engine::Scene::Root().GetInChildren<OmbrixManager>()) {
      found->Register();
    }
  }
  return Registered().instance.Get();
}

void OmbrixManager::SetTestMode(bool test_mode) { Registered().test_mode = test_mode; }

void OmbrixManager::Awake() {
  if (!Registered().instance) return Register();
  // Reached when Instance registered this manager in test mode before it woke. Registering again
  // would replace its context, options and runner.
  if (Registered().instance == this) return;
  Owner().Destroy();
  Console::LogWarning("Another instance of OmbrixManager already exists. Destroying this object");
}

void OmbrixManager::Register() {
  // Created here rather than with the object, so a manager that is turned away in Awake holds none
  // of the three.
  context_.emplace();
  options_.emplace();
  runner_.emplace();
  Registered().instance = this;
}

void OmbrixManager::InitializeSDKWithOmbrixContext(int client_id, const Text& app_id,
                                                   std::optional<OmbrixContext> context) {
  // Checked before anything is stored, so an empty id starts nothing and leaves the earlier app id
  // in place.
  if (support::IsNullOrEmpty(app_id)) return Console::LogError("Empty appID passed.");
  settings_.app_id = app_id;
  InitializeSDKWithOmbrixContext(client_id, std::move(context));
}

void OmbrixManager::InitializeSDKWithOmbrixContext(int client_id,
                                                   std::optional<OmbrixContext> context) {
  // There is no runner before registration, on a manager that was turned away, or after Dispose.
  if (!runner_) return Console::LogError("OmbrixManager has no runner and cannot be started.");
  // Copied, because the argument itself is moved into Start below.
  if (context) context_ = context;
  settings_.client_id = client_id;
  CopyOptions();
  // A repeated start finds the connections in place and skips this. Connecting again would make
  // the manager emit each runner event twice.
  if (runner_connections_.Empty()) SubscribeToRunner();
  runner_->SetEnvironment(settings_.environment);
  runner_->SetDefaultMediator(settings_.default_mediator);
  options_->SetPlumoEnabled(settings_.plumo_enabled);
  runner_->Start(std::move(context), settings_.app_id, client_id, *options_);
  options_->SetAutomatedInAppPurchaseTrackingEnabled(
      settings_.automated_in_app_purchase_tracking_enabled);
  // Comes after Start, so that on a first start no ad can be created before the runner has been
  // started.
  OpenTables();
}

// Covers seven options. The Plumo and purchase tracking options are set next to the call to Start
// instead, so look in both places when adding or moving one.
void OmbrixManager::CopyOptions() {
  options_->SetDevelopmentModeEnabled(settings_.development_mode_enabled);
  options_->SetMoPubDebugLogEnabled(settings_.mopub_debug_log_enabled);
  options_->SetMopubTracingEnabled(settings_.mopub_tracing_enabled);
  options_->SetAdaptiveBannerRotateEnabled(settings_.adaptive_banner_rotate_enabled);
  options_->SetBannerHiddenLoadEnabled(settings_.banner_hidden_load_enabled);
  options_->SetContinueLoadingI12Enabled(settings_.continue_loading_i12_enabled);
  options_->SetNetworksTestModeEnabled(settings_.networks_test_mode_enabled);
}

void OmbrixManager::SubscribeToRunner() {
  AdsRunner::RunnerEvents& events = AdsRunner::Events();
  runner_connections_ += events.mediator_sdk_initialization_finished.connect(
      [this](SDK sdk, const std::string& message) {
        // Set before the signal goes out, so a listener already sees IsInitialized as true and its
        // calls to Pause or Resume get through.
        initialized_ = true;
        sdk_initialized_.emit(sdk, message);
      });
  runner_connections_ += events.request_idfa_tracking_authorization_completion.connect(
      [this](const std::string& status) { RaiseTrackingAuthorization(status); });
  runner_connections_ += events.did_track_impression.connect(did_track_impression_.make_slot());
  runner_connections_ += events.make_track_call.connect(make_track_call_.make_slot());
}

// The status arrives as text and goes out as a number only if the whole text is an unsigned
// decimal. "3" emits 3, while an empty text, "-1", "3x" or a number too large for 64 bits is
// logged as malformed and emits nothing.
void OmbrixManager::RaiseTrackingAuthorization(const std::string& status_text) {
  std::uint64_t status = 0;
  const char* const end = status_text.data() + status_text.size();
  const auto [stop, error] = std::from_chars(status_text.data(), end, status);
  if (error != std::errc() || stop != end) {
    return Logger::LogMalformedMessage("tracking authorisation");
  }
  tracking_authorization_.emit(status);
}

void OmbrixManager::Dispose() {
  Console::Log("OmbrixManager::Dispose()");
  // The exchange sets the flag and returns its old value, so a second call stops here.
  if (std::exchange(disposed_, true)) return;
  sdk_initialized_.clear();
  tracking_authorization_.clear();
  // From here on IsStarted is false and IsPaused is true. The settings, options and context
  // remain, so their setters still work.
  runner_.reset();
}

void OmbrixManager::Pause() {
  if (runner_ && initialized_) runner_->Pause();
}

void OmbrixManager::Resume() {
  if (runner_ && initialized_) runner_->Resume();
}

std::optional<AdImpressionDetails> OmbrixManager::GetLastBannerImpressionDetails() const {
  return runner_ ? runner_->GetLastBannerImpressionDetails() : std::nullopt;
}

std::optional<AdImpressionDetails> OmbrixManager::GetLastFullScreenImpressionDetails() const {
  return runner_ ? runner_->GetLastFullScreenImpressionDetails() : std::nullopt;
}

// The value is stored even while there is no runner, and the start passes it on, so a call made
// before waking is not lost.
void OmbrixManager::SetEnvironment(QOMEnvironment environment) {
  settings_.environment = environment;
  if (runner_) runner_->SetEnvironment(environment);
}

void OmbrixManager::SetDefaultMediator(Mediator mediator) {
  settings_.default_mediator = mediator;
  if (runner_) runner_->SetDefaultMediator(mediator);
}

// The option setters from here on work in the same way through `options_`, which exists from
// registration on and, unlike the runner, outlives Dispose.
void OmbrixManager::SetDevelopmentModeEnabled(bool enabled) {
  settings_.development_mode_enabled = enabled;
  if (options_) options_->SetDevelopmentModeEnabled(enabled);
}

void OmbrixManager::SetMoPubDebugLogEnabled(bool enabled) {
  settings_.mopub_debug_log_enabled = enabled;
  if (options_) options_->SetMoPubDebugLogEnabled(enabled);
}

void OmbrixManager::SetMoPubTracingEnabled(bool enabled) {
  settings_.mopub_tracing_enabled = enabled;
  if (options_) options_->SetMopubTracingEnabled(enabled);
}

void OmbrixManager::SetAdaptiveBannerRotateEnabled(bool enabled) {
  settings_.adaptive_banner_rotate_enabled = enabled;
  if (options_) options_->SetAdaptiveBannerRotateEnabled(enabled);
}

void OmbrixManager::SetBannerHiddenLoadEnabled(bool enabled) {
  settings_.banner_hidden_load_enabled = enabled;
  if (options_) options_->SetBannerHiddenLoadEnabled(enabled);
}

void OmbrixManager::SetContinueLoadingI12Enabled(bool enabled) {
  settings_.continue_loading_i12_enabled = enabled;
  if (options_) options_->SetContinueLoadingI12Enabled(enabled);
}

void OmbrixManager::SetNetworksTestModeEnabled(bool enabled) {
  settings_.networks_test_mode_enabled = enabled;
  if (options_) options_->SetNetworksTestModeEnabled(enabled);
}

void OmbrixManager::SetPlumoEnabled(bool enabled) {
  settings_.plumo_enabled = enabled;
  if (options_) options_->SetPlumoEnabled(enabled);
}

void OmbrixManager::SetAutomatedInAppPurchaseTrackingEnabled(bool enabled) {
  settings_.automated_in_app_purchase_tracking_enabled = enabled;
  if (options_) options_->SetAutomatedInAppPurchaseTrackingEnabled(enabled);
}

// This and the user and targeting calls below write to the stored context, not to the settings. A
// later start that brings its own context replaces what they wrote, so make them after it or put
// the values into the context passed in.
void OmbrixManager::SetUserAuthInfo(const Text& sn_id, const Text& sn_nxid,
                                    const Text& sn_auth_token) {
  Context().User().UserAuthInfo(sn_id, sn_nxid, sn_auth_token);
}

void OmbrixManager::SetUserFacebook(const Text& id, const Text& token) {
  Context().User().SetFacebookId(id);
  Context().User().SetFacebookToken(token);
}

void OmbrixManager::SetUserTorvi(const Text& id, const Text& token) {
  Context().User().SetTorviId(id);
  Context().User().SetTorviToken(token);
}

void OmbrixManager::SetUserFyx(const Text& id, const Text& token) {
  Context().User().SetFyxId(id);
  Context().User().SetFyxToken(token);
}

void OmbrixManager::AddCustomTargetingParameter(const Text& key, const Text& value) {
  Context().User().AddCustomTargetingParameter({key, value});
}

void OmbrixManager::RemoveCustomTargetingParameter(const Text& key) {
  Context().User().RemoveCustomTargetingParameter(key);
}

}  // namespace duovex::ads::engine
