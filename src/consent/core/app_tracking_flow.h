#pragma once

#include <optional>

#include "contracts/consent/izelvo_core_compliance_service.h"
#include "framework/logging/logger.h"
#include "support/lifetime.h"
#include "support/signal.h"

namespace duovex::contracts {
class IPersistencyService;
}

namespace duovex::consent {

class IZelvoAppleAppTrackingComplianceService;

// Takes the player through the tracking authorisation, on a platform that has one: the onboarding
// screen, the system's prompt or its settings page, and noticing a change made in the background.
class AppTrackingFlow {
 public:
  using Onboarding = contracts::IZelvoCoreComplianceService::Onboarding;
  using Status = contracts::AppTrackingAuthorizationStatus;

  // Spelled as it is stored on players' devices.
  static constexpr char kOnboardingDisplayedKey[] =
      "zelvo-compiance-att-onboarding-displayed-app-boot";

  // The tracking service must be ready.
  AppTrackingFlow(contracts::IZelvoCoreComplianceService& core,
                  IZelvoAppleAppTrackingComplianceService& tracking,
                  contracts::IPersistencyService& store, framework::Logger& logger);

  // Both throw KGException while another onboarding screen is up.
  void RunAtAppStart(Onboarding onboarding);
  void RunForUser(Onboarding onboarding);

  void OpenSettings();

 private:
  void StartOnboarding(Onboarding onboarding, bool settings_allowed);
  void OnOnboardingComplete(contracts::ZelvoAppleTrackingOnboardingStatus answer);
  void RequestAuthorization();
  void FinishOnboarding(bool popup_requested, Status status);
  void CompleteFlow(Status status);
  void SetUpBackgroundListener();
  void OnPause(bool paused);

  contracts::IZelvoCoreComplianceService& core_;
  IZelvoAppleAppTrackingComplianceService& tracking_;
  contracts::IPersistencyService& store_;
  framework::Logger& logger_;
  const Status app_start_status_;

  Onboarding onboarding_;
  bool settings_allowed_ = false;
  bool redirected_to_settings_ = false;
  std::optional<Status> status_at_pause_;
  support::ScopedConnection onboarding_complete_;
  support::ScopedConnection background_listener_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::consent
