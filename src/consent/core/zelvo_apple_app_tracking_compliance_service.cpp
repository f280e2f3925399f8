/*
 * Puts a switch and a support check in front of the tracking script that the controller holds.
 * While either says no, a status query or a request gets NotDetermined, and opening the
 * preferences does nothing. With the switch on, the check itself asks the script, so Start has to
 * have finished first.
 */
#include "consent/core/zelvo_apple_app_tracking_compliance_service.h"

#include <utility>

namespace duovex::consent {

ZelvoAppleAppTrackingComplianceService::ZelvoAppleAppTrackingComplianceService(
    bool enabled, platform::AppTrackingScriptFactory add_script)
    : AbstractService(
          "KelvraGames.Framework.Core.Compliance.Services.AppleAppTracking."
          "ZelvoAppleAppTrackingComplianceService"),
      controller_(std::move(add_script)),
      enabled_(enabled) {}

void ZelvoAppleAppTrackingComplianceService::Start() {
  controller_.Init([this] {
    // Set before the signal goes out, so a listener that reads IsInitialized sees true.
    initialized_ = true;
    on_initialized_.emit();
  });
}

auto ZelvoAppleAppTrackingComplianceService::TrackingAuthorizationStatus() const -> TrackingStatus {
  return IsAvailable() ? controller_.Script().TrackingAuthorizationStatus()
                       : TrackingStatus::NotDetermined;
}

void ZelvoAppleAppTrackingComplianceService::RequestTrackingAuthorization(
    std::function<void(TrackingStatus)> on_response) {
  if (IsAvailable()) {
    controller_.Script().RequestTrackingAuthorization(std::move(on_response));
  } else if (on_response) {
    // Answered within the call, so the callback runs before this method returns.
    on_response(TrackingStatus::NotDetermined);
  }
}

void ZelvoAppleAppTrackingComplianceService::OpenTrackingPreferences() {
  if (IsAvailable()) controller_.Script().OpenTrackingPreferences();
}

}  // namespace duovex::consent
