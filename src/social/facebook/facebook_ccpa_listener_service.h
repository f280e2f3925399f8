#pragma once

#include <memory>
#include <string_view>

#include "contracts/consent/icompliance_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/services/abstract_service.h"
#include "platform/facebook/ifacebook_sdk.h"

namespace duovex::social {

// Switches Facebook's limited data use (LDU) as the player's CCPA answer changes. Until the player
// first refuses, the SDK is told nothing.
class FacebookCoreCCPAListenerService : public framework::AbstractService {
 public:
  static constexpr std::string_view kTypeName = "FacebookCoreCCPAListenerService";
  static constexpr char kDbKeyCCPAApplies[] = "IS_CCPA_APPLIES_CORE";
  // The blank is part of the key on players' devices.
  static constexpr char kDbKeyCCPAInitialValueSent[] = "INITIAL_CCPA_STATUS_LDU_SET ";
  static constexpr int kDefaultCCPACountry = 1;
  static constexpr int kDefaultCCPAState = 1000;

  explicit FacebookCoreCCPAListenerService(std::shared_ptr<platform::IFacebookSdk> sdk);

  void Start() override;
  void Destroy() override { consent_changed_.Disconnect(); }

  // Due after every log-in; passes the present answer on after the very first.
  void RunPostFacebookInit();

  // Turns LDU on, whatever the status.
  void FacebookSetLDUWithDefaultValues(contracts::ConsentStatus ccpa_consent);

 private:
  void SetFacebookCCPAConsentStatus();
  bool IsCCPAApplies();
  void FacebookSetLDU(contracts::ConsentStatus ccpa_consent, int country, int state);
  void SetOptions(const platform::FacebookDataProcessing& options);

  framework::ServiceDependency<contracts::IComplianceService> compliance_service_{this};
  framework::ServiceDependency<contracts::IPersistencyService> persistency_service_{this};
  std::shared_ptr<platform::IFacebookSdk> sdk_;
  support::ScopedConnection consent_changed_;
};

}  // namespace duovex::social
