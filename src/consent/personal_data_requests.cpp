/*
 * Carries out the player's requests to see or delete their data, from the dialog events to the
 * server and back to the next dialog. Subscribe ties the controller's events to the handlers. A
 * request for data goes through address, code and success, with the loading dialog up during each
 * server call. A deletion goes through confirmation, a sync of the accepted terms, and
 * PlayerDeletion, whose outcome decides between a return to the owner dialog and the end of the
 * session. Callbacks that wait for the server or for a dismissal are wrapped in the state's Guard.
 */
#include "consent/personal_data_requests.h"

#include "consent/consent_funnel.h"
#include "consent/consent_state.h"
#include "consent/consent_sync.h"
#include "consent/delayed_call.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "framework/net/rest/rest_base_response.h"

namespace duovex::consent {
namespace {

using contracts::ConsentStatus;

// How long the farewell stays up before the app quits by itself.
constexpr double kWaitTimeBeforeClose = 10;

DialogRequest CodeEntryFor(const std::string& email, bool wrong_code = false) {
  return {DialogType::Confirmation,
          {.confirmation_email = email, .show_wrong_code_error = wrong_code}};
}

// Where a player who says they have a code goes on, by what the server knows of them.
DialogRequest NextStepFor(const UserDataResponse& record) {
  // Without an address on record the player has to enter one. With one, a verified address goes
  // straight to Success, and an unverified one to the code entry for that address.
  const std::string email = record.Text("email");
  if (email.empty()) return {DialogType::ShowMyData, {.show_enter_email_error = true}};
  return record.IsTrue("emailIsVerified") ? DialogRequest{DialogType::Success}
                                          : CodeEntryFor(email);
}

}  // namespace

void PersonalDataRequests::Subscribe(support::Connections& connections) {
  using Self = PersonalDataRequests;
  // Both parameters are generic because the events carry different arguments; each handler must
  // accept those of its event.
  const auto handle = [&](auto& event, auto handler) {
    connections += event.connect(sigc::mem_fun(*this, handler));
  };
  ComplianceDialogController& dialogs = *state_.dialogs;
  handle(dialogs.on_show_my_data_request, &Self::OnShowMyDataRequest);
  handle(dialogs.on_show_my_data, &Self::OnShowMyData);
  handle(dialogs.on_request_code, &Self::OnRequestCode);
  handle(dialogs.on_request_new_code, &Self::OnRequestNewCode);
  handle(dialogs.on_confirmation, &Self::OnConfirmation);
  handle(dialogs.on_delete_data_request, &Self::OnDeleteDataRequest);
  handle(dialogs.on_delete_data_request_with_dialog_type,
         &Self::OnDeleteDataRequestWithOwnerDialogType);
  handle(dialogs.on_delete_data_confirmed_request, &Self::OnDeleteDataConfirmedRequest);
  handle(dialogs.on_deleted_data_result, &Self::OnDeletedDataRequest);
  connections += state_.on_boot_checks_completed.connect([this](auto&) { TellRefusalAtStart(); });
}

void PersonalDataRequests::OnShowMyDataRequest() {
  if (!ConnectionErrorOccured()) ShowNextFrame({DialogType::ShowMyData});
}

void PersonalDataRequests::OnShowMyData(const std::string& email) {
  if (ConnectionErrorOccured()) return;
  // The loading dialog goes up before the request is sent, so that the answer, good or bad, finds
  // it there for ShowAfterLoading to replace.
  state_.dialogs->ShowLoading();
  auto request = state_.NewRequest<ShowPersonalDataRequestRequest>();
  request.email = email;
  state_.server->Post(
      endpoint::kShowPersonalDataRequest, request,
      state_.Guard([this, email](auto&&...) { state_.ShowAfterLoading(CodeEntryFor(email)); }),
      ShowingError());
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kShowMyData, "submit_email");
}

void PersonalDataRequests::OnRequestCode(const std::string& email) {
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kShowMyData, "enter_code");
  // A valid address from the dialog is enough to go on to the code entry, with no call to the
  // server. Only an empty one needs the player's record.
  if (!email.empty()) return ShowNextFrame(CodeEntryFor(email));

  state_.dialogs->ShowLoading();
  state_.server->Post(endpoint::kGetUserData, state_.NewRequest<GetUserDataRequest>(),
                      state_.Guard([this](const UserDataResponse& record, auto&&) {
                        state_.ShowAfterLoading(NextStepFor(record));
                      }),
                      ShowingError());
}

// The address that comes with the event is not used: the player starts again at the address
// dialog, and submitting there sends a new request.
void PersonalDataRequests::OnRequestNewCode(const std::string&) {
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kShowMyData, "request_new_code");
  ShowNextFrame({DialogType::ShowMyData});
}

void PersonalDataRequests::OnConfirmation(const std::string& email, const std::string& code) {
  if (ConnectionErrorOccured()) return;
  state_.dialogs->ShowLoading();
  auto request = state_.NewRequest<VerifyEmailForShowPersonalDataRequest>();
  request.email = email;
  request.email_verification_code = code;
  // A code that the server turns down is asked for again, for the same address.
  const auto on_error = [this, email](const framework::RestErrorResponse& error, auto&&) {
    // Only this status leads back to the code entry, with its error line on; any other failure
    // shows the general error.
    const bool wrong_code = error.status_code == KelvraGamesComplianceRestAdapter::kWrongCode;
    state_.ShowAfterLoading(wrong_code ? CodeEntryFor(email, true)
                                       : DialogRequest{DialogType::Error});
  };
  state_.server->Post(
      endpoint::kVerifyEmailForShowPersonalData, request,
      state_.Guard([this](auto&&...) { state_.ShowAfterLoading({DialogType::Success}); }),
      state_.Guard(on_error));
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kShowMyData, "submit_code");
}

void PersonalDataRequests::OnDeleteDataRequest(bool confirmed) {
  // The answer is tested first, so that a player who declines while offline gets no connection
  // error.
  if (!confirmed || ConnectionErrorOccured()) return;
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kDeleteMyData, "confirm_first");
  ShowNextFrame({DialogType::DeleteMyDataConfirmation});
}

// Starts a deletion from a dialog that the player should come back to. The owner travels with the
// queued confirmation and returns in OnDeleteDataConfirmedRequest, which needs it after a
// cancellation or failure.
void PersonalDataRequests::OnDeleteDataRequestWithOwnerDialogType(DialogType owner) {
  if (state_.dialogs->CurrentDialogType() == DialogType::AgeGateHardAge) {
    funnel_.SendHardAgeEvent("click_delete_this_account");
  }
  if (!state_.IsOnline()) return QueueError(true, owner);
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kDeleteMyData, "confirm_first");
  state_.dialogs->BuildQueue().Promote(
      {.type = DialogType::DeleteMyDataConfirmation, .owner = owner});
}

void PersonalDataRequests::OnDeleteDataConfirmedRequest(bool confirmed, Owner owner) {
  // Declining leads back to the owner dialog, or nowhere if there is none.
  if (!confirmed) return HandleOwnerDialogFallback(owner);
  if (!state_.IsOnline()) return QueueError(true, owner);

  // The server deletes only players it knows, and it knows them by their acceptance.
  state_.dialogs->ShowLoading();
  sync_.EnsureTermsOfServiceSynced([this, owner](bool synced) {
    // The loading dialog stays up here; OnDeletionOutcome takes it down when the deletion has
    // ended.
    if (synced) return SendDeletion(owner);
    state_.logger.Error("Term Of Service Synchronization is not completed.");
    // The error is queued before the loading dialog goes, the same order as in OnDeletionOutcome,
    // so the next dialog is already waiting.
    QueueError(true, owner);
    state_.dialogs->HideLoading();
  });
}

void PersonalDataRequests::SendDeletion(Owner owner) {
  // The request is built before Begin is called, so it still carries the statuses that OnDeleted
  // resets in the store. The owner is copied into the callback, as it has to last until the
  // outcome is known.
  deletion_->Begin(NewDeletion(), state_.Guard([this] { OnDeleted(); }),
                   state_.Guard([this, owner](PlayerDeletion::Outcome outcome) {
                     OnDeletionOutcome(outcome, owner);
                   }));
}

void PersonalDataRequests::OnDeletionOutcome(PlayerDeletion::Outcome outcome, Owner owner) {
  using enum PlayerDeletion::Outcome;
  switch (outcome) {
    // After this outcome and the next two the session goes on: dismissing the error leads back to
    // the owner.
    case NotNoted:
      QueueWipeError(WipeError::NothingDeleted, owner);
      break;
    case Refused:
      QueueWipeError(WipeError::Refused, owner);
      break;
    case Unanswered:
      QueueWipeError(WipeError::Unanswered, owner);
      break;
    case Wiped:
      // Clearing the queue first drops whatever was still waiting, so nothing comes before the
      // farewell. The app then quits on the button, through OnDeletedDataRequest, or after ten
      // seconds, whichever is first.
      state_.dialogs->BuildQueue().Clear().Add({.type = DialogType::DeletedData, .owner = owner});
      DelayedCall(kWaitTimeBeforeClose, engine::Runtime::Quit);
      break;
    case NotWiped:
      // The player is gone from the server, so the session ends as a deletion does, once the
      // player has read why; what is left on the device stays owed to the wipe.
      state_.logger.Error("The player's data could not be deleted from the device.");
      // The callback queued behind the error quits once its turn comes; the timer below quits
      // after ten seconds if the error is still up.
      state_.dialogs->BuildQueue()
          .Clear()
          .Add({.type = DialogType::Error, .options = {.wipe_error = WipeError::DeletedOnServer}})
          .Add({.callback = [](auto&) { engine::Runtime::Quit(); }});
      DelayedCall(kWaitTimeBeforeClose, engine::Runtime::Quit);
      break;
  }
  state_.dialogs->HideLoading();
}

// The player was told that the game would ask again at every start, so they hear how it ended.
void PersonalDataRequests::TellRefusalAtStart() {
  if (!deletion_->TakeRefusalAtStart()) return;
  state_.dialogs->BuildQueue().Add(
      {.type = DialogType::Error, .options = {.wipe_error = WipeError::Refused}});
  // If a dialog is up, the entry waits its turn behind it. With none up, it is taken from the
  // queue right away.
  if (state_.dialogs->CurrentDialogType() == DialogType::None) state_.dialogs->Dequeue();
}

DeletePersonalDataRequestRequest PersonalDataRequests::NewDeletion() const {
  auto request = state_.NewRequest<DeletePersonalDataRequestRequest>();
  request.locale = state_.store.Get(key::kLastLocale);
  request.tos_status = state_.store.Get(key::kTermsStatus);
  request.nxid = state_.store.Get(key::kNxid);
  // The field is set only for a player who has answered: true for Accept, false for any other
  // answer. For NoResponse it stays as NewRequest left it, so that no answer is not sent as a
  // refusal.
  if (const ConsentStatus gdpr = state_.store.Get(key::kGdprStatus);
      gdpr != ConsentStatus::NoResponse) {
    request.gdpr_status = gdpr == ConsentStatus::Accept;
  }
  return request;
}

// Puts the stored terms and GDPR answers back to unanswered, so that they do not outlast the
// deletion they belonged to.
void PersonalDataRequests::OnDeleted() {
  state_.store.Set(key::kTermsStatus, false);
  state_.store.Set(key::kGdprStatus, ConsentStatus::NoResponse);
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kDeleteMyData, "confirm_second");
}

// Puts the error at the front of the queue and, when it is dismissed, the owner dialog after it.
void PersonalDataRequests::QueueWipeError(WipeError error, Owner owner) {
  state_.dialogs->BuildQueue().Promote(
      {.type = DialogType::Error,
       .options = {.wipe_error = error},
       .on_dismiss = state_.Guard([this, owner] { HandleOwnerDialogFallback(owner); })});
}

void PersonalDataRequests::OnDeletedDataRequest() {
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kDeleteMyData, "ok");
  engine::Runtime::Quit();
}

// Returns at once, while the error itself appears a frame later; callers must stop on true and
// show nothing of their own.
bool PersonalDataRequests::ConnectionErrorOccured() {
  if (state_.IsOnline()) return false;
  state_.NextFrame([this] {
    using enum DialogType;
    const DialogType current = state_.dialogs->CurrentDialogType();
    // These three ask for an answer that the player has not given yet, so they go back into the
    // queue before the error takes their place. Other dialogs are simply replaced.
    if (current == Notice || current == CCPAConsent || current == GDPRConsent) {
      state_.dialogs->PromoteCurrentIntoQueue();
    }
    state_.dialogs->ShowDialog({Error, {.connection_error = true}});
  });
  return true;
}

void PersonalDataRequests::QueueError(bool connection_error, Owner owner) {
  state_.dialogs->BuildQueue().Promote(
      {.type = DialogType::Error,
       .options = {.connection_error = connection_error},
       .on_dismiss = state_.Guard([this, owner] { HandleOwnerDialogFallback(owner); })});
}

void PersonalDataRequests::HandleOwnerDialogFallback(Owner owner) {
  // The owner's request is made anew by the state, since only the dialog's type was carried along.
  // Without an owner nothing is queued.
  if (owner) state_.dialogs->BuildQueue().Promote(state_.RequestFor(*owner));
}

void PersonalDataRequests::ShowNextFrame(DialogRequest request) {
  // The request is captured by copy, because the caller's own is gone by the next frame.
  state_.NextFrame([this, request] { state_.dialogs->ShowDialog(request); });
}

// Makes the error handler for calls whose failures are all treated alike: it ignores the details
// and replaces the loading dialog with the general error.
ErrorHandler PersonalDataRequests::ShowingError() {
  return state_.Guard([this](auto&&...) { state_.ShowAfterLoading({DialogType::Error}); });
}

}  // namespace duovex::consent
