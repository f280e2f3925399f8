/*
 * Plays the tracking-consent service together with the personal data service that it owns. A test
 * steers the first through supported, idfa_authorized and ChangeStatus, and the second through ids
 * and refused. Permission to read the advertising identifier is its own flag and does not follow
 * the tracking status, and neither of them limits what GetData returns.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/consent/izelvo_core_compliance_service.h"
#include "contracts/consent/izelvo_personal_data_access_service.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

// Answers from `ids`; a key that is `refused` throws as it would where access can be denied.
class FakePersonalDataAccessService : public contracts::IZelvoPersonalDataAccessService {
 public:
  void Awake() override {}
  void Start() override {}
  void Destroy() override {}

  support::Signal<>& OnServiceInitialized() override { return initialized_; }
  std::optional<std::string> GetData(std::string_view key) override {
    // Checked before the lookup, so the key throws even when ids holds a value for it. Only one
    // key can be refused at a time.
    if (key == refused) throw contracts::PersonalDataAccessNotAuthorizedException(refused, "Fake");
    // The index operator adds an empty entry for an unknown key, so such a key reads as no value
    // and shows up in ids afterwards.
    return ids[std::string(key)];
  }
  contracts::IPersonalDataAccessProvider* GetDataAccessProvider(std::string_view) override {
    return nullptr;
  }
  void AddDataAccessProvider(std::shared_ptr<contracts::IPersonalDataAccessProvider>) override {}
  void RemoveDataAccessProvider(std::string_view) override {}
  bool HasDataAccessProvider(std::string_view) const override { return false; }

  std::map<std::string, std::optional<std::string>> ids = {
      {contracts::DataAccessLinks::kDeviceIdKey, "device-1"},
      {contracts::DataAccessLinks::kPlatformAdvertisingIdKey, "idfa-1"},
      {contracts::DataAccessLinks::kPlatformVendorIdKey, "idfv-1"}};
  std::string refused;

 private:
  support::Signal<> initialized_;
};

// Behaves as on a platform without a tracking prompt until a test sets `supported`.
class FakeCoreComplianceService : public framework::AbstractService,
                                  public contracts::IZelvoCoreComplianceService {
 public:
  using Tracking = contracts::AppTrackingAuthorizationStatus;

  FakeCoreComplianceService() : AbstractService("FakeCoreComplianceService") {}

  // Only announces the start: Initialized answers true before this call as well.
  void Start() override { initialized_.emit(); }

  // Stores the status before emitting it, so listeners that ask the service again get the same
  // answer as the event gave.
  void ChangeStatus(Tracking new_status) { changed_.emit(status = new_status); }

  support::Signal<>& OnServiceInitialized() override { return initialized_; }
  support::Signal<Tracking>& OnAppleAppTrackingTransparencyConsentChanged() override {
    return changed_;
  }
  contracts::IZelvoPersonalDataAccessService* PersonalDataAccessService() override {
    // Points into this object, so the pointer is valid only while the fake lives and must not be
    // deleted.
    return &personal_data;
  }
  bool Initialized() const override { return true; }
  bool IsAnalyticsMMPSDKLoadAuthorized() const override {
    return IsAppleAppTrackingTransparencyConsentAuthorized();
  }
  bool IsIDFAAccessAuthorized() const override { return idfa_authorized; }
  bool IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore() const override {
    return false;
  }
  bool IsAppleAppTrackingSupportedOnCurrentDevice() const override { return supported; }
  // The prompt calls do nothing, so no answer follows from them; a test gives the player's answer
  // with ChangeStatus.
  void ShowAppleAppTrackingTransparencyPopup(Onboarding) override {}
  void RequestUserConsentForAppleAppTrackingTransparency(Onboarding) override {}
  void OpenAppleAppTrackingTransparencyPreferencesInSettings() override {}
  bool IsAppleAppTrackingTransparencyConsentAuthorized() const override {
    // Without a prompt there is nothing to refuse, so the default state counts as authorized
    // although status is NotDetermined. Once supported is true, the same status gives false until
    // it becomes Authorized.
    return !supported || status == Tracking::Authorized;
  }
  bool IsAppleAppTrackingTransparencyConsentDeniedOrRestricted() const override {
    // Looks at status alone and does not take supported into account, unlike the authorized check.
    return status == Tracking::Denied || status == Tracking::Restricted;
  }
  Tracking AppleAppTrackingTransparencyUserConsentStatus() const override { return status; }

  bool supported = false;
  bool idfa_authorized = true;
  Tracking status = Tracking::NotDetermined;
  FakePersonalDataAccessService personal_data;

 private:
  support::Signal<> initialized_;
  support::Signal<Tracking> changed_;
};

}  // namespace duovex::test
