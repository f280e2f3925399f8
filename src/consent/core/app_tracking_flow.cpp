/*
 * Sends the player down one of three paths, chosen by the status the system reports at that
 * moment: announce it, show an onboarding screen, or raise the system prompt. A screen's answer
 * comes back through OnOnboardingComplete, which prompts, opens the settings page or gives up.
 * FinishOnboarding releases the screen and CompleteFlow emits the status through the core service.
 * From then on a pause listener compares the status before and after each trip to the background.
 * The paths share onboarding_, which is set only while a screen is up and decides what a resume
 * means.
 */
#include "consent/core/app_tracking_flow.h"

#include <exception>
#include <utility>

#include "consent/application_pause_notifier.h"
#include "consent/core/zelvo_apple_app_tracking_compliance_service.h"
#include "consent/core/zelvo_core_compliance_analytics_helper.h"
#include "consent/delayed_call.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/errors/kg_error.h"

namespace duovex::consent {

using Analytics = ZelvoCoreComplianceAnalyticsHelper;

// The status is read once here and never refreshed, so the prompt's result can later be reported
// next to what held before the player was asked.
AppTrackingFlow::AppTrackingFlow(contracts::IZelvoCoreComplianceService& core,
                                 IZelvoAppleAppTrackingComplianceService& tracking,
                                 contracts::IPersistencyService& store, framework::Logger& logger)
    : core_(core),
      tracking_(tracking),
      store_(store),
      logger_(logger),
      app_start_status_(tracking.TrackingAuthorizationStatus()) {}

// An answered status is announced again on every call, and the onboarding passed in is then
// dropped without being shown or disposed. Only NotDetermined can lead to a screen or a prompt.
void AppTrackingFlow::RunAtAppStart(Onboarding onboarding) {
  const Status status = tracking_.TrackingAuthorizationStatus();
  if (status != Status::NotDetermined) {
    CompleteFlow(status);
  } else if (onboarding) {
    StartOnboarding(std::move(onboarding), false);
  } else {
    RequestAuthorization();
  }
}

void AppTrackingFlow::RunForUser(Onboarding onboarding) {
  if (!onboarding) {
    throw framework::ArgumentException("trackingOnboardingViewController cannot be null.");
  }
  const Status status = tracking_.TrackingAuthorizationStatus();
  if (status == Status::Authorized) {
    logger_.Debug("ATT already requested and allowed.");
    // This screen was never stored in onboarding_, so it is disposed here directly, and no status
    // change is emitted because nothing changed.
    return onboarding->Dispose(false, status);
  }
  // The system asks only once. After that the answer can be changed in its settings alone.
  StartOnboarding(std::move(onboarding), status != Status::NotDetermined);
}

void AppTrackingFlow::OpenSettings() {
  tracking_.OpenTrackingPreferences();
  Analytics::TrackATTFunnelOpenSettingStepEvent();
}

void AppTrackingFlow::StartOnboarding(Onboarding onboarding, bool settings_allowed) {
  if (onboarding_) {
    throw framework::KGException(
        0, "There is already Apple Tracking Onboarding in progress. Wait for it to finish.");
  }
  // Both fields are set before Show, because the answer handler relies on them and a screen may
  // answer while Show is still running.
  onboarding_ = onboarding;
  settings_allowed_ = settings_allowed;
  try {
    onboarding_complete_ = onboarding->OnComplete().connect(
        [this](const auto& answer) { OnOnboardingComplete(answer.status); });
    onboarding->Show(core_);
    // Written only after Show has returned, so a screen that threw is not recorded as displayed.
    // Onboarding that leads to the settings page is not recorded either.
    if (!settings_allowed) store_.SetBool(kOnboardingDisplayedKey, true, true);
  } catch (const std::exception& error) {
    // Clearing onboarding_ matters most here: left set, it would make every later StartOnboarding
    // throw.
    onboarding_complete_.Disconnect();
    onboarding_.reset();
    logger_.Error("Cannot show Apple Tracking Onboarding UI due to unexpected exception.", error);
  }
}

// The status is read afresh, since it may have changed while the screen was up. With Ok and
// NotDetermined the screen stays until the system prompt is answered. With Ok and Denied it goes
// to settings if that was allowed; otherwise, as after Cancel, the flow ends here with the present
// status.
void AppTrackingFlow::OnOnboardingComplete(contracts::ZelvoAppleTrackingOnboardingStatus answer) {
  const Status status = tracking_.TrackingAuthorizationStatus();
  if (answer != contracts::ZelvoAppleTrackingOnboardingStatus::Ok) {
    logger_.Debug("Onboarding UI returned Cancel for requesting Tracking Authorization. Canceled.");
  } else {
    logger_.Debug(
        "Onboarding UI returned Ok for requesting Tracking Authorization. Requesting "
        "authorization...");
    if (status == Status::NotDetermined) return RequestAuthorization();
    if (settings_allowed_) {
      // Only the return from the settings page ends this onboarding, so listen before leaving.
      SetUpBackgroundListener();
      // Tells the next resume that it comes from the settings page, so that OnPause finishes the
      // onboarding instead of ignoring the event.
      redirected_to_settings_ = true;
      return tracking_.OpenTrackingPreferences();
    }
    logger_.Debug(
        "Not allowed to show iOS Tracking Preferences and ATT already answered. Cannot continue.");
  }
  FinishOnboarding(false, status);
  CompleteFlow(status);
}

void AppTrackingFlow::RequestAuthorization() {
  tracking_.RequestTrackingAuthorization(lifetime_.Guard([this](Status status) {
    // The screen goes first, so listeners to the status change run when onboarding_ is already
    // empty and may start another flow. Without a screen, as at app start with no onboarding, this
    // call does nothing.
    FinishOnboarding(true, status);
    CompleteFlow(status);
    Analytics::TrackATTFunnelStepPopupShowResultEvent(status, app_start_status_);
  }));
  Analytics::TrackATTFunnelPopupShowStepShownEvent(tracking_.TrackingAuthorizationStatus(),
                                                   Analytics::kSourceAppStart);
}

void AppTrackingFlow::FinishOnboarding(bool popup_requested, Status status) {
  if (!onboarding_) return;
  logger_.Debug("Finalizing Apple Tracking Onboarding...");
  // Disconnected before Dispose, so that a screen raising its event while closing cannot re-enter
  // OnOnboardingComplete. An exception from Dispose is logged and goes no further, which lets the
  // callers still announce the status.
  onboarding_complete_.Disconnect();
  try {
    onboarding_->Dispose(popup_requested, status);
  } catch (const std::exception& error) {
    logger_.Error(
        "Apple Tracking Onboarding View Controller cannot be disposed and throwed an exception.",
        error);
  }
  // The screen may be in the middle of raising its event, so it is let go of a frame later.
  DelayedCall(0, [finished = std::exchange(onboarding_, nullptr)] {});
}

void AppTrackingFlow::CompleteFlow(Status status) {
  core_.OnAppleAppTrackingTransparencyConsentChanged().emit(status);
  SetUpBackgroundListener();
}

void AppTrackingFlow::SetUpBackgroundListener() {
  // CompleteFlow can run several times in one session. This check keeps it to one connection, so
  // one resume is handled once.
  if (background_listener_.Connected()) return;
  if (!tracking_.IsAvailable()) {
    return logger_.Debug(
        "Cannot setup Background Listener for ATT Status changes due to Platform is not supported "
        "or enabled.");
  }
  logger_.Debug("Setting up Background Listener for ATT Status changes.");
  background_listener_ =
      ApplicationPauseNotifier::On("ComplianceApplicationPauseNotifier")
          .on_application_pause_status.connect([this](bool paused) { OnPause(paused); });
}

void AppTrackingFlow::OnPause(bool paused) {
  const Status status = tracking_.TrackingAuthorizationStatus();
  if (paused) {
    logger_.Debug("Application goes to Paused state. Caching current Authorization value: {0}",
                  status);
    // The system settings can change the answer while the app is away, so the value is kept for
    // comparison on resume.
    status_at_pause_ = status;
    return;
  }
  // Taken and cleared in one step, so a resume with no pause before it finds nothing to compare
  // and emits nothing.
  const auto before = std::exchange(status_at_pause_, std::nullopt);
  if (onboarding_) {
    // The flag is cleared as it is read, so one trip to settings ends one onboarding. Any other
    // resume under an open screen leaves the screen alone and drops the cached status.
    if (!std::exchange(redirected_to_settings_, false)) {
      return logger_.Debug("Onboarding UI is active. We don't do anything...");
    }
    logger_.Debug(
        "Onboarding UI is active and redirected to Privacy Settings. Finalizing the result.");
    FinishOnboarding(false, status);
  }
  // Denied before and Authorized after goes on to emit Authorized; Denied on both sides stops
  // here, even when the player has just come back from the settings page.
  if (!before || before == status) {
    return logger_.Debug(
        "Application goes to Resume state. In and Out Authorization values are the same.");
  }
  logger_.Debug(
      "Application goes to Resume state. Current Authorization value: {0}, Cached value: {1}",
      status, before);
  core_.OnAppleAppTrackingTransparencyConsentChanged().emit(status);
}

}  // namespace duovex::consent
