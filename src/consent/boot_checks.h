#pragma once

#include <string>

#include "support/signal.h"

namespace duovex::consent {

class AgeGate;
class ConsentFunnel;
class ConsentState;
class ConsentSync;

// What stands between launch and the game: finds out which of the terms notice, the age gate and
// the GDPR question the player must see, shows them in that order, and then raises
// OnBootChecksCompleted. No failure of the network stops it.
class BootChecks {
 public:
  BootChecks(ConsentState& state, ConsentSync& sync, ConsentFunnel& funnel, AgeGate& age_gate)
      : state_(state), sync_(sync), funnel_(funnel), age_gate_(age_gate) {}

  // Completes without asking anything when there is no canvas.
  void Run();

  void Subscribe(support::Connections& connections);

 private:
  struct Findings {
    bool terms_accepted = false;
    bool legal_amended = false;
    bool age_gate_applies = false;
  };

  void CheckLegalVersion(Findings findings);
  void CheckAgeGateAndShow(Findings findings);
  // Says whether there is a queue to work through.
  bool BuildDialogQueue(const Findings& findings);
  void QueueNotice(const Findings& findings);
  bool NeedsGdprDialog();
  void CompleteProcess();
  void SendReports();

  void OnTermOfServiceResult();
  void OnConsentResult(bool allowed);
  void OnApplicationPauseStatus(bool paused);

  ConsentState& state_;
  ConsentSync& sync_;
  ConsentFunnel& funnel_;
  AgeGate& age_gate_;
  // The locale of an earlier start; empty for a player who has never seen the notice.
  std::string original_locale_;
  bool completed_ = false;
};

}  // namespace duovex::consent
