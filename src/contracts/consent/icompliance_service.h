#pragma once

#include <functional>
#include <string>
#include <string_view>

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

// What the device does about a deletion the player asked for. Any of them may be empty. Each that
// takes `done` calls it once, in a later frame, unless the app quits first.
struct DeviceWipe {
  using Done = std::function<void(bool held)>;
  // Notes on the disk, before the request goes out, that the player's deletion is owed, with the
  // request as it is sent, so that a later start can ask the server again until it answers. Says
  // whether the note will outlast a kill or a power cut.
  std::function<void(const support::JsonValue& request, Done done)> owe;
  // Takes the note back, as the server refused the deletion.
  std::function<void()> cancel;
  // Notes that the server has deleted the player, and wipes everything the game keeps on the
  // device. Says whether the wipe held; one that did not stays owed, and the quit tries it again.
  std::function<void(Done done)> wipe;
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
