/*
 * Starts the tracking and personal-data sub-services, waits for both and then answers consent
 * questions through them. Start reads the context flags and loads the pair, whose signals may
 * arrive in either order and meet in CheckReadiness. Prompt and settings calls go through flow_,
 * which the tracking signal creates, while status queries go straight to the tracking service.
 * Where tracking is unavailable, those prompt and settings calls are silently dropped.
 */
#include "consent/core/zelvo_core_compliance_service.h"

#include <utility>

#include "consent/core/core_context.h"
#include "consent/core/zelvo_apple_app_tracking_compliance_service.h"
#include "consent/core/zelvo_personal_data_access_service.h"
#include "framework/services/service_locator.h"

namespace duovex::consent {

ZelvoCoreComplianceService::ZelvoCoreComplianceService(
    std::shared_ptr<platform::IDeviceIds> ids, std::shared_ptr<platform::IAppSetIdPlugin> app_set,
    platform::AppTrackingScriptFactory add_tracking_script)
    : AbstractService("KelvraGames.Framework.Core.Compliance.ZelvoCoreComplianceService"),
      ids_(std::move(ids)),
      app_set_(std::move(app_set)),
      add_tracking_script_(std::move(add_tracking_script)) {}

void ZelvoCoreComplianceService::Start() {
  // Returning here leaves tracking_, personal_data_ and flow_ empty. The queries allow for that:
  // tracking counts as unsupported and its status as NotDetermined.
  if (!CheckCoreContext(logger_)) return;
  gdpr_disabled_ = CoreContextFlag(contracts::CoreComplianceContext::kDisableGdpr, false);
  ccpa_disabled_ = CoreContextFlag(contracts::CoreComplianceContext::kDisableCcpa, false);
  onboarding_displayed_before_ = store_->GetBool(AppTrackingFlow::kOnboardingDisplayedKey);
  logger_.Info("Loading core-compliance core services...");
  LoadSubServices();
  logger_.Info("Completed loading core-compliance core services..");
  initialized_ = true;
}

void ZelvoCoreComplianceService::LoadSubServices() {
  const bool disabled = CoreContextFlag(contracts::CoreComplianceContext::kDisableAppleAtt, false);
  framework::ServiceBatch batch;
  tracking_ =
      &batch.Emplace<IZelvoAppleAppTrackingComplianceService,
                     ZelvoAppleAppTrackingComplianceService>(!disabled, add_tracking_script_);
  personal_data_ =
      &batch.Emplace<contracts::IZelvoPersonalDataAccessService, ZelvoPersonalDataAccessService>(
          ids_, app_set_);

  // Both handlers are connected before the batch is loaded. Personal data can raise its signal
  // while it starts, when no provider needs initialising, and a handler connected afterwards would
  // miss it.
  connections_ += tracking_->OnInitialized().connect([this] {
    // The presence of flow_ is also the tracking half of readiness, so it has to be filled before
    // CheckReadiness runs.
    flow_.emplace(*this, *tracking_, *store_, logger_);
    logger_.Debug("Apple Tracking Service is ready.");
    CheckReadiness();
  });
  connections_ += personal_data_->OnServiceInitialized().connect([this] {
    personal_data_ready_ = true;
    logger_.Debug("Personal Data Access Service is ready.");
    CheckReadiness();
  });
  framework::ServiceLocator::Instance().LoadServices(std::move(batch));
}

// Runs after either signal. If personal data comes first, flow_ is still empty, so the log names
// Apple Tracking and nothing is emitted; the tracking signal then fills flow_, and the second call
// emits.
void ZelvoCoreComplianceService::CheckReadiness() {
  if (!flow_ || !personal_data_ready_) {
    return logger_.Debug(
        "{0} Service is not initialized yet. Core Compliance Service is not ready.",
        flow_ ? "Personal Data Access" : "Apple Tracking");
  }
  logger_.Debug("Core Compliance Service is now ready.");
  on_initialized_.emit();
}

// The answer comes from the advertising id's provider, not from the tracking status. A missing
// sub-service or a removed provider counts as not authorised.
bool ZelvoCoreComplianceService::IsIDFAAccessAuthorized() const {
  if (!personal_data_) return false;
  const auto* provider =
      personal_data_->GetDataAccessProvider(contracts::DataAccessLinks::kPlatformAdvertisingIdKey);
  return provider && provider->IsAccessAuthorized().authorized;
}

bool ZelvoCoreComplianceService::IsAppleAppTrackingSupportedOnCurrentDevice() const {
  return tracking_ && tracking_->IsAvailable();
}

void ZelvoCoreComplianceService::ShowAppleAppTrackingTransparencyPopup(Onboarding onboarding) {
  // value() throws when there is no flow, as after Destroy, which resets it.
  if (IsAppleAppTrackingSupportedOnCurrentDevice())
    flow_.value().RunAtAppStart(std::move(onboarding));
}

void ZelvoCoreComplianceService::RequestUserConsentForAppleAppTrackingTransparency(
    Onboarding onboarding) {
  if (IsAppleAppTrackingSupportedOnCurrentDevice()) flow_.value().RunForUser(std::move(onboarding));
}

void ZelvoCoreComplianceService::OpenAppleAppTrackingTransparencyPreferencesInSettings() {
  if (IsAppleAppTrackingSupportedOnCurrentDevice()) flow_.value().OpenSettings();
}

// Where there is no prompt to answer, consent counts as given: a disabled or unsupported device
// yields true although its status is NotDetermined. On a supported one that same status yields
// false.
bool ZelvoCoreComplianceService::IsAppleAppTrackingTransparencyConsentAuthorized() const {
  return !IsAppleAppTrackingSupportedOnCurrentDevice() ||
         AppleAppTrackingTransparencyUserConsentStatus() == TrackingStatus::Authorized;
}

// Not the negation of the method above: on a supported device NotDetermined makes both false.
bool ZelvoCoreComplianceService::IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const {
  const TrackingStatus status = AppleAppTrackingTransparencyUserConsentStatus();
  return status == TrackingStatus::Denied || status == TrackingStatus::Restricted;
}

auto ZelvoCoreComplianceService::AppleAppTrackingTransparencyUserConsentStatus() const
    -> TrackingStatus {
  return tracking_ ? tracking_->TrackingAuthorizationStatus() : TrackingStatus::NotDetermined;
}

}  // namespace duovex::consent
