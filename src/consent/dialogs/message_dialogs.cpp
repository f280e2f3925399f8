/*
 * Builds the cards that hold a text and one button, and picks their words from the options of the
 * latest request. Compose lays out the rows and gives the card callables for the texts that vary;
 * RequestShow stores the options in the fields which those callables read, then leaves the showing
 * to CanvasAwareComponent. The buttons go through the controller, which hides the dialog and, for
 * the notice and the deleted data, passes a result on as well.
 */
#include "consent/dialogs/message_dialogs.h"

#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/dialog_texts.h"

namespace duovex::consent {

using enum DialogCard::Tone;

void NoticeDialog::Compose(DialogCard& card) {
  const auto accept = [this] {
    Controller().HideDialogWith(&ComplianceDialogController::on_term_of_service_result, true);
  };
  card.AddLogo();
  card.AddTitle(phrase::Notice_Title);
  // Body goes in as a callable because the two flags change with each request; a string made here
  // would keep the words of the moment of composing.
  card.AddText("Body", [this] { return Body(); }, {.size = 46, .line_spacing = 1.1f});
  card.AddButtons("Footer", {{"AcceptButton", phrase::Notice_Accept, Primary, accept}});
}

bool NoticeDialog::RequestShow(const DialogOptions& options) {
  existing_player_ = options.existing_player_first_time_after_varnox;
  legal_amended_ = options.is_legal_amended_since_client_accepts;
  return CanvasAwareComponent::RequestShow(options);
}

std::string NoticeDialog::Body() const {
  // An existing player gets this text even when legal_amended_ is set too. For a new player, the
  // amendment text is put before the usual terms, with a space between them.
  if (existing_player_) {
    return Phrase(phrase::Notice_BodyForExistingPlayers, kProductName, kParentCompany);
  }
  const std::string terms = Phrase(phrase::Notice_BodyForNewPlayers, kParentCompany);
  return legal_amended_ ? Phrase(phrase::Notice_BodyForLegalUpdate) + " " + terms : terms;
}

void SuccessDialog::Compose(DialogCard& card) {
  const auto ok = [this] { Controller().HideDialog(); };
  card.AddBadge("check", engine::palette::kPositive);
  card.AddTitle(phrase::Success_Title);
  card.AddText("Body", phrase::Success_Body);
  card.AddButtons("Footer", {{"OkButton", phrase::Success_Ok, Primary, ok}});
}

void DeletedDataDialog::Compose(DialogCard& card) {
  const auto ok = [this] { Controller().HideDialogWithDeletedDataResult(); };
  card.AddBadge("heart");
  card.AddTitle(phrase::DeletedData_Title);
  card.AddText("Body", phrase::DeletedData_Body);
  card.AddButtons("Footer", {{"OkButton", phrase::DeletedData_Ok, Primary, ok}});
}

void ErrorDialog::Compose(DialogCard& card) {
  const auto either = [this](const char* connection, const char* other) {
    // The returned callable outlives this call, so it copies both phrase pointers, while
    // connection_error_ is read through this when the text is asked for.
    return [=, this] { return Phrase(connection_error_ ? connection : other); };
  };
  const auto body = [this] {
    // A wipe error outranks connection_error_, which only counts when wipe_error_ is None.
    switch (wipe_error_) {
      case WipeError::NothingDeleted:
        return Phrase(phrase::WipeError_BodyNothingDeleted);
      case WipeError::DeletedOnServer:
        return Phrase(phrase::WipeError_BodyDeletedOnServer);
      case WipeError::Refused:
        return Phrase(phrase::DeletionRefused_Body);
      case WipeError::Unanswered:
        return Phrase(phrase::DeletionUnanswered_Body);
      case WipeError::None:
        break;
    }
    return Phrase(connection_error_ ? phrase::Connection_Error_Body : phrase::Error_Body);
  };
  const auto title = [this, other = either(phrase::Connection_Error_Title, phrase::Error_Title)] {
    switch (wipe_error_) {
      case WipeError::None:
        return other();
      case WipeError::Refused:
        return Phrase(phrase::DeletionRefused_Title);
      case WipeError::Unanswered:
        return Phrase(phrase::DeletionUnanswered_Title);
      // These two outcomes share the general wipe title; only their bodies tell them apart.
      case WipeError::NothingDeleted:
      case WipeError::DeletedOnServer:
        break;
    }
    return Phrase(phrase::WipeError_Title);
  };
  const auto ok = [this] { Controller().HideDialog(); };
  badge_ = &card.AddBadge("no_internet", engine::palette::kDanger);
  card.AddTitle(title);
  card.AddText("Body", body);
  card.AddButtons(
      "Footer", {{"OkButton", either(phrase::Connection_Error_Ok, phrase::Error_Ok), Primary, ok}});
}

bool ErrorDialog::RequestShow(const DialogOptions& options) {
  connection_error_ = options.connection_error;
  wipe_error_ = options.wipe_error;
  // badge_ is null until Compose has run. A plain failure, with no wipe error, has the same icon
  // as a lost connection.
  if (badge_)
    DialogCard::SetBadge(*badge_, wipe_error_ == WipeError::None ? "no_internet" : "info");
  return CanvasAwareComponent::RequestShow(options);
}

}  // namespace duovex::consent
