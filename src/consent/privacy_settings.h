#pragma once

#include "consent/compliance_settings.h"
#include "contracts/consent/consent_status.h"
#include "support/signal.h"

namespace duovex::consent {

class ConsentFunnel;
class ConsentState;
class ConsentSync;

// Opens the privacy settings, applies the changes of consent made there, and opens the legal pages
// that any dialog links to.
class PrivacySettings {
 public:
  PrivacySettings(ConsentState& state, ConsentSync& sync, ConsentFunnel& funnel,
                  const ComplianceSettings& settings)
      : state_(state), sync_(sync), funnel_(funnel), settings_(settings) {}

  // What is offered depends on where the player is, so this needs the network.
  void Show();

  void Subscribe(support::Connections& connections);

 private:
  void ShowMenu(bool in_california);
  void OnGdprResult(bool changed, contracts::ConsentStatus status);
  void OnCcpaResult(bool changed, contracts::ConsentStatus status);

  ConsentState& state_;
  ConsentSync& sync_;
  ConsentFunnel& funnel_;
  const ComplianceSettings& settings_;
};

}  // namespace duovex::consent
