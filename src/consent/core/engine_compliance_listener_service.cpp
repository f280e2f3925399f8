/*
 * Turns the tracking status into switches on the engine's analytics. DisableAutoInitialization
 * holds the analytics back at load, Awake subscribes to status changes, and Start applies the
 * status already known. Both routes end in ApplyStatus, which either resumes the held
 * initialisation or switches collection off.
 */
#include "consent/core/engine_compliance_listener_service.h"

#include <utility>

#include "engine/core/console.h"

namespace duovex::consent {

EngineComplianceListenerService::EngineComplianceListenerService(
    std::shared_ptr<platform::IEngineAnalytics> analytics)
    : AbstractService(
          "KelvraGames.Framework.Core.App.Services.Compliance.EngineComplianceListenerService"),
      analytics_(std::move(analytics)) {}

void EngineComplianceListenerService::DisableAutoInitialization(
    platform::IEngineAnalytics& analytics) {
  engine::Console::Log("Disabling the engine's analytics before the scene loads.");
  analytics.SetInitializeOnStartup(false);
}

void EngineComplianceListenerService::Awake() {
  // The emitted value is ignored and ApplyStatus asks the core service again, so Start and the
  // signal share one source for the status.
  status_change_ = core_->OnAppleAppTrackingTransparencyConsentChanged().connect(
      [this](auto) { ApplyStatus(); });
}

void EngineComplianceListenerService::ApplyStatus() {
  switch (core_->AppleAppTrackingTransparencyUserConsentStatus()) {
    case contracts::AppTrackingAuthorizationStatus::Restricted:
      logger_.Debug("Tracking is restricted. The engine's analytics runs in limited-data mode.");
      return EnableAnalytics(true);
    case contracts::AppTrackingAuthorizationStatus::Denied:
      logger_.Debug("Tracking is denied. The engine's analytics is disabled.");
      return DisableAnalytics();
    // Covers Authorized and also NotDetermined, so analytics starts even before the player has
    // answered.
    default:
      logger_.Debug(
          "Tracking is neither denied nor restricted. The engine's analytics is enabled.");
      return EnableAnalytics(false);
  }
}

void EngineComplianceListenerService::EnableAnalytics(bool limited) {
  // The limit is set before initialisation resumes, so that analytics is already limited when it
  // starts. Passing false does not lift an earlier limit: Restricted followed by Authorized leaves
  // it set.
  if (limited) analytics_->SetLimitUserTracking(true);
  analytics_->ResumeInitialization();
}

// Initialisation is not resumed here, so a start held back at load stays held. EnableAnalytics
// does not turn these three switches on again.
void EngineComplianceListenerService::DisableAnalytics() {
  analytics_->SetEnabled(false);
  analytics_->SetDeviceStatsEnabled(false);
  analytics_->SetPerformanceReportingEnabled(false);
}

}  // namespace duovex::consent
