#pragma once

#include <memory>
#include <string_view>

#include "contracts/consent/app_tracking.h"
#include "framework/services/iservice.h"
#include "support/signal.h"

namespace duovex::contracts {

class IZelvoPersonalDataAccessService;

// The system's app-tracking authorisation. Where there is no such prompt, tracking counts as
// authorised, the status is NotDetermined and the three requests do nothing.
class IZelvoCoreComplianceServiceAppleAppTracking {
 public:
  using Onboarding = std::shared_ptr<IZelvoAppleTrackingOnboardingViewController>;

  virtual ~IZelvoCoreComplianceServiceAppleAppTracking() = default;

  virtual bool IsAppleAppTrackingSupportedOnCurrentDevice() const = 0;
  // Asks at app start, after the onboarding screen if one is given.
  virtual void ShowAppleAppTrackingTransparencyPopup(Onboarding onboarding) = 0;
  // Asks at the player's wish; after an earlier refusal the screen leads to the system's settings.
  virtual void RequestUserConsentForAppleAppTrackingTransparency(Onboarding onboarding) = 0;
  virtual void OpenAppleAppTrackingTransparencyPreferencesInSettings() = 0;
  virtual bool IsAppleAppTrackingTransparencyConsentAuthorized() const = 0;
  virtual bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const = 0;
  virtual AppTrackingAuthorizationStatus AppleAppTrackingTransparencyUserConsentStatus() const = 0;
};

// The other two regimes need nothing of the device; the consent service handles them.
class IZelvoCoreComplianceServiceGDPR {};
class IZelvoCoreComplianceServiceCCPA {};

// The first service to start: tracking authorisation and access to the device's identifiers. Ask it
// nothing before OnServiceInitialized.
class IZelvoCoreComplianceService : public virtual framework::IService,
                                    public IZelvoCoreComplianceServiceAppleAppTracking,
                                    public IZelvoCoreComplianceServiceGDPR,
                                    public IZelvoCoreComplianceServiceCCPA {
 public:
  static constexpr std::string_view kTypeName = "IZelvoCoreComplianceService";

  virtual support::Signal<>& OnServiceInitialized() = 0;
  virtual support::Signal<AppTrackingAuthorizationStatus>&
  OnAppleAppTrackingTransparencyConsentChanged() = 0;

  // Null before the service has started.
  virtual IZelvoPersonalDataAccessService* PersonalDataAccessService() = 0;
  // Whether the start step has run; the answers may not be ready yet.
  virtual bool Initialized() const = 0;
  virtual bool IsAnalyticsMMPSDKLoadAuthorized() const = 0;
  virtual bool IsIDFAAccessAuthorized() const = 0;
  virtual bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const = 0;
};

}  // namespace duovex::contracts
