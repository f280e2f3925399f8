#pragma once

#include <memory>
#include <optional>

#include "consent/core/app_tracking_flow.h"
#include "contracts/consent/izelvo_core_compliance_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/services/abstract_service.h"
#include "platform/app_tracking/iapp_tracking_transparency_script.h"
#include "platform/device_ids/idevice_ids.h"

namespace duovex::consent {

// Loads the tracking and personal-data sub-services into the registry, announces when both are
// ready, and answers for them. Without its start-up context it never becomes ready.
class ZelvoCoreComplianceService : public framework::AbstractService,
                                   public contracts::IZelvoCoreComplianceService {
 public:
  using TrackingStatus = contracts::AppTrackingAuthorizationStatus;

  static constexpr char kSdkVersion[] = "4.1.1";

  // Without a script factory the platform has no tracking prompt.
  ZelvoCoreComplianceService(std::shared_ptr<platform::IDeviceIds> ids,
                             std::shared_ptr<platform::IAppSetIdPlugin> app_set,
                             platform::AppTrackingScriptFactory add_tracking_script = {});

  void Start() override;
  void Destroy() override { flow_.reset(); }

  support::Signal<>& OnServiceInitialized() override { return on_initialized_; }
  support::Signal<TrackingStatus>& OnAppleAppTrackingTransparencyConsentChanged() override {
    return on_tracking_changed_;
  }
  contracts::IZelvoPersonalDataAccessService* PersonalDataAccessService() override {
    return personal_data_;
  }
  bool Initialized() const override { return initialized_; }
  bool IsAnalyticsMMPSDKLoadAuthorized() const override {
    return IsAppleAppTrackingTransparencyConsentAuthorized();
  }
  bool IsIDFAAccessAuthorized() const override;
  // As it was when this run started.
  bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const override {
    return onboarding_displayed_before_;
  }

  bool IsAppleAppTrackingSupportedOnCurrentDevice() const override;
  void ShowAppleAppTrackingTransparencyPopup(Onboarding onboarding) override;
  void RequestUserConsentForAppleAppTrackingTransparency(Onboarding onboarding) override;
  void OpenAppleAppTrackingTransparencyPreferencesInSettings() override;
  bool IsAppleAppTrackingTransparencyConsentAuthorized() const override;
  bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const override;
  TrackingStatus AppleAppTrackingTransparencyUserConsentStatus() const override;

 private:
  void LoadSubServices();
  void CheckReadiness();

  framework::ServiceDependency<contracts::IPersistencyService> store_{this};
  std::shared_ptr<platform::IDeviceIds> ids_;
  std::shared_ptr<platform::IAppSetIdPlugin> app_set_;
  platform::AppTrackingScriptFactory add_tracking_script_;

  // The registry owns these two.
  IZelvoAppleAppTrackingComplianceService* tracking_ = nullptr;
  contracts::IZelvoPersonalDataAccessService* personal_data_ = nullptr;
  // Exists from the moment the tracking sub-service is ready.
  std::optional<AppTrackingFlow> flow_;

  // Hosts may set these two, but the consent service has switches of its own.
  bool gdpr_disabled_ = false;
  bool ccpa_disabled_ = false;

  bool initialized_ = false;
  bool personal_data_ready_ = false;
  bool onboarding_displayed_before_ = false;
  support::Signal<> on_initialized_;
  support::Signal<TrackingStatus> on_tracking_changed_;
  support::Connections connections_;
};

}  // namespace duovex::consent
