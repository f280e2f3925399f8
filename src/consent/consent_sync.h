#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "consent/consent_store.h"
#include "consent/rest/kelvra_games_compliance_rest_adapter.h"

namespace duovex::consent {

class ConsentState;

// Reports the stored answers to the consent server. Each answer has a stored "synced" flag and is
// sent only while that is false. Nothing is retried by timer: a report that fails waits until a
// flow asks for it again, mostly at the next start.
class ConsentSync {
 public:
  // Told whether the server has the answer. May be empty.
  using Completion = std::function<void(bool)>;

  explicit ConsentSync(ConsentState& state) : state_(state) {}

  // Calls made while a report of the same kind is in flight share its result.
  void EnsureTermsOfServiceSynced(Completion on_complete = {});
  void SyncAgeGateIfNecessary(Completion on_complete = {});

  void SyncGDPRStatusIfNecessary(Completion on_complete = {});
  void SyncCCPAStatusIfNecessary(Completion on_complete = {});
  // Reports a CCPA refusal together with the device's identifiers.
  void SyncCCPAStatusWithAdjustIfNecessary();
  void SetAdjustEnabled(contracts::ConsentStatus status);

  // Learns the current legal version, and counts it as accepted if the player accepted the terms
  // after it came out.
  void SyncLegalVersionOnce();

  void SetNxidAndSyncConsentIfNecessary(const std::string& nxid, Completion on_complete);

 private:
  // A report of which only one may be in flight, and the callers waiting for it meanwhile.
  struct SharedReport {
    key::Flag synced;
    const char* success_line;
    const char* failure_line;
    const char* exception_line;
    const char* joined_line;
    std::optional<std::vector<Completion>> waiting{};
  };
  using Send = std::function<void(SuccessHandler<UserDataResponse>, ErrorHandler)>;

  void Run(SharedReport& report, const Send& send, const Completion& on_complete);
  void Finish(SharedReport& report, bool result);
  void SendStatus(const key::Status& status_key, const key::Flag& synced_key,
                  std::string success_line, std::string failure_line, const Send& send,
                  const Completion& on_complete);
  void HandleLegalVersionSyncAction(const std::string& version);
  void SyncCcpaWithNxid(Completion on_complete);
  void SyncWithNxidIfInCalifornia(Completion on_complete);

  ConsentState& state_;
  SharedReport terms_{
      key::kTermsSynced, "[ToS] AcceptToSRequest sync successful.",
      "[ToS] AcceptToSRequest sync wasn't successful.",
      "[ToS] There is an error occured while requesting Terms of Service.",
      "[ToS] Invoked onComplete callback within the ToS Task based duplicate request send "
      "protection."};
  SharedReport age_gate_{
      key::kAgeSynced, "[AgeGate] AgeGateData Sync Succeed", "[AgeGate] AgeGateData sync failed.",
      "[AgeGate] There is an error occured while requesting Age Gate.",
      "[AgeGate] Invoked onComplete callback within the Age Gate Task based duplicate request send "
      "protection."};
};

}  // namespace duovex::consent
