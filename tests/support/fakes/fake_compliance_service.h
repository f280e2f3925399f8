/*
 * Answers consent questions from public fields and announces changes when told to. Setting gdpr,
 * ccpa or eea directly changes the answers silently, while ChangeCcpa and ChangeGdpr also tell the
 * listeners. The combined answers are worked out from those fields at each call, so they cannot go
 * stale.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/consent/icompliance_service.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

// A consent service whose answers a test sets directly.
class FakeComplianceService : public framework::AbstractService,
                              public contracts::IComplianceService {
 public:
  using Status = contracts::ConsentStatus;
  using ChangeSignal = support::Signal<const contracts::ComplianceEventArgs&>;

  FakeComplianceService() : AbstractService("FakeComplianceService") {}

  // Sends the GDPR status as it is now, so a test that wants another one in this event sets gdpr
  // first.
  void Start() override { boot_completed_.emit({gdpr, "4.4.0"}); }

  // The assignment happens while the event is built, so the field is already new when listeners
  // run and read it back through the getter.
  void ChangeCcpa(Status status) { ccpa_changed_.emit({ccpa = status, "4.4.0"}); }
  void ChangeGdpr(Status status) { gdpr_changed_.emit({gdpr = status, "4.4.0"}); }

  ChangeSignal& OnBootChecksCompleted() override { return boot_completed_; }
  ChangeSignal& OnCCPAConsentChanged() override { return ccpa_changed_; }
  ChangeSignal& OnGDPRConsentChanged() override { return gdpr_changed_; }
  support::Signal<const contracts::ComplianceAgeGateEventArgs&>& OnAgeGateVerified() override {
    return age_verified_;
  }

  void ShowPrivacyPolicySettings() override { ++privacy_settings_shown; }
  void OverrideRollbackTimeScaleValue(float) override {}
  Status GetCCPAConsentStatus() const override { return ccpa; }
  Status GetGDPRConsentStatus() const override { return gdpr; }
  bool IsGDPRApplies() const override { return eea; }
  bool IsCCPADenied() const override { return ccpa == Status::Deny; }
  bool IsAgeGateApplies() const override { return false; }
  bool IsAgeGateVerified() const override { return true; }
  bool IsAnyComplianceApplies() const override { return eea || IsCCPADenied(); }
  Status GetCurrentComplianceConsentStatus() const override {
    // A CCPA denial comes first, whatever the GDPR status. Otherwise gdpr counts only inside the
    // EEA: with eea false and gdpr set to Deny the answer is still NoResponse, and with eea true
    // it is Deny.
    return IsCCPADenied() ? Status::Deny : eea ? gdpr : Status::NoResponse;
  }
  bool IsSubjectToHardAgeGate() const override { return false; }

  void SetNxidAndSyncConsentIfNecessary(const std::string& nxid,
                                        std::function<void(bool)> on_complete) override {
    // Recorded before the callback and whatever sync_succeeds says, so failed syncs are listed
    // too. The callback runs inside this call, not later.
    nxids.push_back(nxid);
    if (on_complete) on_complete(sync_succeeds);
  }

  bool eea = false;
  Status gdpr = Status::NoResponse;
  Status ccpa = Status::NoResponse;
  bool sync_succeeds = true;
  std::vector<std::string> nxids;
  int privacy_settings_shown = 0;

 private:
  ChangeSignal boot_completed_;
  ChangeSignal ccpa_changed_;
  ChangeSignal gdpr_changed_;
  support::Signal<const contracts::ComplianceAgeGateEventArgs&> age_verified_;
};

}  // namespace duovex::test
