#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/consent/consent_status.h"
#include "framework/services/iservice.h"
#include "support/json.h"
#include "support/signal.h"

namespace duovex::contracts {

struct ComplianceEventArgs {
  ConsentStatus consent_status = ConsentStatus::NoResponse;
  std::string sdk_version;
};

struct ComplianceAgeGateEventArgs {
  std::string sdk_version;
};

// When a wipe of the player's data runs: once the server confirmed in this session, at a later
// start, or at the quit after a wipe in the session did not hold.
enum class WipeMoment { InSession, AtStart, AtQuit };

// What the device does for a deletion of the player's data; the deletion calls these in turn. Any
// may be empty, and one that is empty holds.
struct DeviceWipe {
  // Main thread: the app user id kept on the device, empty for none.
  std::function<std::string()> stored_player;
  // Main thread: the deletion request for that player as the consent service makes it, unsigned.
  std::function<support::JsonValue()> stored_request;
  // The deletion's own thread, first: stops every write into the data folder but those of the files
  // that stay, once the writes under way have ended.
  std::function<void()> stop_writes;
  // Main thread: the services, the preferences and the reminders forget the player. Gives the
  // wait for their files, which the deletion's own thread runs, and which says whether all of it
  // held.
  std::function<std::function<bool()>(WipeMoment)> forget;
  // The deletion's own thread, after that wait: empties the data folder of everything but what
  // stands for the phone or for a server. Says what failed.
  std::function<std::vector<std::string>()> clear;
};

// The consent service: asks the legal questions at start, keeps the answers, and tells the other
// services what they may do.
class IComplianceService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IComplianceService";

  // Raised once a run, a frame after the last start-up dialog, with the GDPR status.
  virtual support::Signal<const ComplianceEventArgs&>& OnBootChecksCompleted() = 0;
  virtual support::Signal<const ComplianceEventArgs&>& OnCCPAConsentChanged() = 0;
  virtual support::Signal<const ComplianceEventArgs&>& OnGDPRConsentChanged() = 0;
  // Raised at most once a run, as soon as it is known that the player's age is no obstacle.
  virtual support::Signal<const ComplianceAgeGateEventArgs&>& OnAgeGateVerified() = 0;

  virtual void ShowPrivacyPolicySettings() = 0;
  virtual void OverrideRollbackTimeScaleValue(float rollback_value) = 0;

  virtual ConsentStatus GetCCPAConsentStatus() const = 0;
  virtual ConsentStatus GetGDPRConsentStatus() const = 0;
  virtual bool IsGDPRApplies() const = 0;
  virtual bool IsCCPADenied() const = 0;
  virtual bool IsAgeGateApplies() const = 0;
  virtual bool IsAgeGateVerified() const = 0;
  virtual bool IsAnyComplianceApplies() const = 0;
  // A CCPA refusal if there is one, else the GDPR status in the EEA, else NoResponse.
  virtual ConsentStatus GetCurrentComplianceConsentStatus() const = 0;
  virtual bool IsSubjectToHardAgeGate() const = 0;

  // Stores the parent company's user id, the first time only, and reports the consent under it.
  // `on_complete` may be empty; it is called exactly once, possibly before this returns.
  virtual void SetNxidAndSyncConsentIfNecessary(const std::string& nxid,
                                                std::function<void(bool)> on_complete) = 0;
};

}  // namespace duovex::contracts
