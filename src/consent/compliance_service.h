#pragma once

#include <functional>
#include <memory>
#include <string>

#include "consent/age_gate.h"
#include "consent/boot_checks.h"
#include "consent/compliance_settings.h"
#include "consent/consent_funnel.h"
#include "consent/consent_state.h"
#include "consent/consent_sync.h"
#include "consent/personal_data_requests.h"
#include "consent/privacy_settings.h"
#include "contracts/consent/icompliance_service.h"
#include "contracts/online/ivarnox_api_adapter.h"
#include "framework/services/abstract_service.h"

namespace duovex::consent {

// The consent service. It owns the consent canvas and hands the work to one helper for each
// concern. The canvas's templates must be registered before it starts. Main thread only.
class ComplianceService : public framework::AbstractService, public contracts::IComplianceService {
 public:
  // Without a deletion of its own, one that wipes nothing on the device asks the service's host.
  ComplianceService(ComplianceSettings settings,
                    std::unique_ptr<contracts::IVarnoxApiAdapter> location_api,
                    std::shared_ptr<PlayerDeletion> deletion = nullptr);

  void Awake() override;
  void Start() override;
  void Destroy() override;

  ConsentState::ChangeEvent& OnBootChecksCompleted() override {
    return state_.on_boot_checks_completed;
  }
  ConsentState::ChangeEvent& OnCCPAConsentChanged() override {
    return state_.on_ccpa_consent_changed;
  }
  ConsentState::ChangeEvent& OnGDPRConsentChanged() override {
    return state_.on_gdpr_consent_changed;
  }
  support::Signal<const contracts::ComplianceAgeGateEventArgs&>& OnAgeGateVerified() override {
    return state_.on_age_gate_verified;
  }

  void ShowPrivacyPolicySettings() override;
  void OverrideRollbackTimeScaleValue(float value) override { rollback_time_scale_ = value; }

  contracts::ConsentStatus GetCCPAConsentStatus() const override;
  contracts::ConsentStatus GetGDPRConsentStatus() const override;
  bool IsGDPRApplies() const override { return state_.IsEEAUser(); }
  bool IsCCPADenied() const override;
  bool IsAgeGateApplies() const override;
  bool IsAgeGateVerified() const override { return state_.age_gate_verified; }
  bool IsAnyComplianceApplies() const override { return IsGDPRApplies() || IsCCPADenied(); }
  contracts::ConsentStatus GetCurrentComplianceConsentStatus() const override;
  bool IsSubjectToHardAgeGate() const override;

  void SetNxidAndSyncConsentIfNecessary(const std::string& nxid,
                                        std::function<void(bool)> on_complete) override;

 private:
  void ReadRollbackTimeScale();
  void CreateDialog();

  const ComplianceSettings settings_;
  ConsentState state_{this, logger_};
  ConsentFunnel funnel_{state_};
  ConsentSync sync_{state_};
  AgeGate age_gate_;
  BootChecks boot_checks_{state_, sync_, funnel_, age_gate_};
  PrivacySettings privacy_settings_{state_, sync_, funnel_, settings_};
  PersonalDataRequests data_requests_;
  // Kept for hosts that set it; the dialogs leave the time scale alone.
  float rollback_time_scale_ = 1;
  support::Connections dialog_events_;
};

}  // namespace duovex::consent
