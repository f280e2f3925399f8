#pragma once

#include <memory>

#include "contracts/consent/app_tracking.h"
#include "framework/events/event_dispatcher.h"
#include "support/lifetime.h"

namespace duovex::consent {

using OnboardingCompleteEvent =
    support::Signal<const contracts::ZevloAppleTrackingOnboardingCompleteEventArgs&>;

// A base for onboarding screens that reports their showing and their answer to analytics.
class ZelvoAbstractAppleTrackingOnboardingViewController
    : public contracts::IZelvoAppleTrackingOnboardingViewController {
 public:
  using LaunchReason = contracts::IZelvoAppleTrackingOnboardingLaunchReason;

  explicit ZelvoAbstractAppleTrackingOnboardingViewController(
      std::unique_ptr<LaunchReason> launch_reason);

  OnboardingCompleteEvent& OnComplete() final { return on_complete_; }
  void Show(contracts::IZelvoCoreComplianceService& service) final;

 protected:
  virtual void ShowScreen(contracts::IZelvoCoreComplianceService& service) = 0;

  virtual void SendShowEvent();
  virtual void SendAllowEvent();
  virtual void SendCloseEvent();
  virtual framework::EventPayload GetCustomEventDataMap() const { return {}; }

 private:
  std::unique_ptr<LaunchReason> launch_reason_;
  OnboardingCompleteEvent on_complete_;
};

// Shows nothing and gives a fixed answer five real seconds later, for trying the flow on a device
// before its screen exists.
class ZelvoMockAppleTrackingOnboardingViewController
    : public contracts::IZelvoAppleTrackingOnboardingViewController {
 public:
  explicit ZelvoMockAppleTrackingOnboardingViewController(
      contracts::ZelvoAppleTrackingOnboardingStatus response)
      : response_(response) {}

  OnboardingCompleteEvent& OnComplete() override { return on_complete_; }
  void Show(contracts::IZelvoCoreComplianceService& service) override;
  void Dispose(bool popup_requested, contracts::AppTrackingAuthorizationStatus status) override;

 private:
  contracts::ZelvoAppleTrackingOnboardingStatus response_;
  OnboardingCompleteEvent on_complete_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::consent
