/*
 * Turns the player's CCPA answer into Facebook data processing options. A change of consent and
 * the first completed log-in both lead to the same path: check whether CCPA matters for this
 * player, pick the options for the present answer, and hand them to the SDK. Two flags in the
 * store carry state between launches, one for the last known refusal and one for the first log-in
 * having been handled.
 */
#include "social/facebook/facebook_ccpa_listener_service.h"

#include <utility>

namespace duovex::social {

using contracts::ConsentStatus;

FacebookCoreCCPAListenerService::FacebookCoreCCPAListenerService(
    std::shared_ptr<platform::IFacebookSdk> sdk)
    : AbstractService(
          "KelvraGames.Framework.Services.SocialNetwork.FacebookCoreCCPAListenerService"),
      sdk_(std::move(sdk)) {}

void FacebookCoreCCPAListenerService::Start() {
  consent_changed_ = compliance_service_->OnCCPAConsentChanged().connect(
      [this](const contracts::ComplianceEventArgs&) { SetFacebookCCPAConsentStatus(); });
}

void FacebookCoreCCPAListenerService::RunPostFacebookInit() {
  // The flag is set after the first pass even if that pass had nothing to send, so later log-ins
  // stop here and only consent changes reach the SDK.
  if (persistency_service_->GetBool(kDbKeyCCPAInitialValueSent)) return;
  logger_.Info("Running post Facebook Init for LDU activation.");
  SetFacebookCCPAConsentStatus();
  persistency_service_->SetBool(kDbKeyCCPAInitialValueSent, true);
}

void FacebookCoreCCPAListenerService::SetFacebookCCPAConsentStatus() {
  if (!IsCCPAApplies()) return;
  FacebookSetLDU(compliance_service_->GetCCPAConsentStatus(), kDefaultCCPACountry,
                 kDefaultCCPAState);
}

// True once more after a refusal is withdrawn, so that LDU is lifted.
bool FacebookCoreCCPAListenerService::IsCCPAApplies() {
  // Reading also updates the stored flag, so a withdrawal is reported by one call only. With a
  // stored false, a refusal stores true and returns true; a later acceptance stores false and
  // still returns true; the call after that finds false twice and returns false.
  const bool denied = compliance_service_->IsCCPADenied();
  const bool was_denied = persistency_service_->GetBool(kDbKeyCCPAApplies);
  if (denied != was_denied) {
    persistency_service_->SetBool(kDbKeyCCPAApplies, denied);
    persistency_service_->PersistData();
  }
  return denied || was_denied;
}

void FacebookCoreCCPAListenerService::FacebookSetLDU(ConsentStatus ccpa_consent, int country,
                                                     int state) {
  switch (ccpa_consent) {
    case ConsentStatus::Deny:
      logger_.Info("CCPA consent is Denied. Activating Facebook LDU. Country: {0}, State: {1}",
                   country, state);
      return SetOptions({{"LDU"}, country, state});
    case ConsentStatus::Accept:
      logger_.Info("CCPA consent is Accepted. Disabling Facebook LDU.");
      // Empty options carry no "LDU" entry, which is how the restriction is lifted.
      return SetOptions({});
    case ConsentStatus::NoResponse:
      return logger_.Info(
          "CCPA consent is NOT asked to user or is Facebook framework initialized before "
          "Compliance Framework?");
  }
  throw framework::ArgumentException("The CCPA consent status is out of range.");
}

void FacebookCoreCCPAListenerService::FacebookSetLDUWithDefaultValues(
    ConsentStatus /*ccpa_consent*/) {
  SetOptions({{"LDU"}, kDefaultCCPACountry, kDefaultCCPAState});
}

void FacebookCoreCCPAListenerService::SetOptions(const platform::FacebookDataProcessing& options) {
  if (sdk_->IsInitialized()) sdk_->SetDataProcessingOptions(options);
}

}  // namespace duovex::social
