#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "consent/dialogs/dialog_queue.h"
#include "consent/player_deletion.h"
#include "consent/rest/kelvra_games_compliance_rest_adapter.h"
#include "support/signal.h"

namespace duovex::consent {

class ConsentFunnel;
class ConsentState;
class ConsentSync;

// Show my data and delete my data. The handlers run while the dialog that asked is still up, so
// what they show next is queued, or waits a frame.
class PersonalDataRequests {
 public:
  PersonalDataRequests(ConsentState& state, ConsentSync& sync, ConsentFunnel& funnel,
                       std::shared_ptr<PlayerDeletion> deletion)
      : state_(state), sync_(sync), funnel_(funnel), deletion_(std::move(deletion)) {}

  void Subscribe(support::Connections& connections);

 private:
  // The dialog to come back to when a deletion is cancelled or fails.
  using Owner = std::optional<DialogType>;

  void OnShowMyDataRequest();
  void OnShowMyData(const std::string& email);
  void OnRequestCode(const std::string& email);
  void OnRequestNewCode(const std::string& email);
  void OnConfirmation(const std::string& email, const std::string& code);

  void OnDeleteDataRequest(bool confirmed);
  void OnDeleteDataRequestWithOwnerDialogType(DialogType owner);
  void OnDeleteDataConfirmedRequest(bool confirmed, Owner owner);
  void SendDeletion(Owner owner);
  DeletePersonalDataRequestRequest NewDeletion() const;
  void OnDeleted();
  void OnDeletionOutcome(PlayerDeletion::Outcome outcome, Owner owner);
  // Once the start's questions are done, tells of a deletion that the server turned down at it.
  void TellRefusalAtStart();
  // A deletion that went wrong, before or after the server had it.
  void QueueWipeError(WipeError error, Owner owner);
  void OnDeletedDataRequest();

  // When offline, shows the connection error and returns true.
  bool ConnectionErrorOccured();
  void QueueError(bool connection_error, Owner owner);
  void HandleOwnerDialogFallback(Owner owner);
  void ShowNextFrame(DialogRequest request);
  ErrorHandler ShowingError();

  ConsentState& state_;
  ConsentSync& sync_;
  ConsentFunnel& funnel_;
  std::shared_ptr<PlayerDeletion> deletion_;
};

}  // namespace duovex::consent
