#pragma once

#include <string>

#include "platform/app_tracking/app_tracking_authorization_status.h"
#include "support/enum_names.h"
#include "support/signal.h"

namespace duovex::contracts {

class IZelvoCoreComplianceService;

using platform::AppTrackingAuthorizationStatus;

DUOVEX_ENUM(ZelvoAppleTrackingOnboardingStatus, Ok = 0, Cancel);

struct ZevloAppleTrackingOnboardingCompleteEventArgs {
  ZelvoAppleTrackingOnboardingStatus status = ZelvoAppleTrackingOnboardingStatus::Ok;
};

// Why an onboarding screen was opened, as analytics names it.
class IZelvoAppleTrackingOnboardingLaunchReason {
 public:
  virtual ~IZelvoAppleTrackingOnboardingLaunchReason() = default;
  virtual std::string ToAnalyticsEventType() const = 0;
};

// A screen of the game's own that explains the system's tracking prompt before it appears. It
// raises OnComplete once with the player's answer and stays up until Dispose.
class IZelvoAppleTrackingOnboardingViewController {
 public:
  virtual ~IZelvoAppleTrackingOnboardingViewController() = default;

  virtual support::Signal<const ZevloAppleTrackingOnboardingCompleteEventArgs&>& OnComplete() = 0;
  virtual void Show(IZelvoCoreComplianceService& service) = 0;
  virtual void Dispose(bool popup_requested, AppTrackingAuthorizationStatus status) = 0;
};

}  // namespace duovex::contracts
