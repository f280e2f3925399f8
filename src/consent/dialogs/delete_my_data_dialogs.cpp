/*
 * Builds the two warnings that stand before a deletion, both from AddWarning with their own
 * buttons. Each answer raises a controller event and then hides the dialog; the first reports just
 * yes or no, the second adds the owner dialog. Nothing is deleted here, as that is left to the
 * listeners of those events.
 */
#include "consent/dialogs/delete_my_data_dialogs.h"

#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/dialog_texts.h"

namespace duovex::consent {
namespace {

using enum DialogCard::Tone;

void AddWarning(DialogCard& card, const char* title, const char* body, const char* question) {
  card.AddBadge("info", engine::palette::kDanger);
  card.AddTitle(title);
  card.AddText("Body", body);
  card.AddText("Question", question, {.size = 44}, engine::palette::kInk);
}

}  // namespace

void DeleteMyDataDialog::Compose(DialogCard& card) {
  const auto answer = [this](bool confirmed) {
    return [=, this] {
      Controller().HideDialogWith(&ComplianceDialogController::on_delete_data_request, confirmed);
    };
  };
  AddWarning(card, phrase::DeleteMyData_Title, phrase::DeleteMyData_Body,
             phrase::DeleteMyData_ConfirmationBody);
  card.AddButtons("Footer",
                  {{"CancelButton", phrase::DeleteMyData_Cancel, Secondary, answer(false)},
                   {"YesButton", phrase::DeleteMyData_Yes, Danger, answer(true)}});
  // Hides without raising on_delete_data_request, unlike Cancel, which reports false.
  AddCloseButton(card);
}

void DeleteMyDataConfirmationDialog::Compose(DialogCard& card) {
  AddWarning(card, phrase::DeleteMyDataConfirmation_Title, phrase::DeleteMyDataConfirmation_Body,
             phrase::DeleteMyDataConfirmation_ConfirmationBody);
  card.AddButtons("Footer", {{"CancelButton", phrase::DeleteMyDataConfirmation_Cancel, Secondary,
                              [this] { Answer(false); }},
                             {"YesButton", phrase::DeleteMyDataConfirmation_Yes, Danger,
                              [this] { Answer(true); }}});
  // Off centre, so that a double tap on what leads here cannot land on Yes.
  Owner().SetAnchoredPosition({0, 200});
  // Closing must bring the owner back too, or it would be a way past the age gate.
  AddCloseButton(card,
                 [this] { GetOwnerDialogType() ? Answer(false) : Controller().HideDialog(true); });
}

void DeleteMyDataConfirmationDialog::Answer(bool confirmed) {
  // The owner is read when the player answers, since ShowDialog sets it anew for each show while
  // Compose runs once. With AgeGateHardAge as owner, Cancel reports (false, AgeGateHardAge);
  // without one the second value is empty.
  Controller().HideDialogWith(&ComplianceDialogController::on_delete_data_confirmed_request,
                              confirmed, GetOwnerDialogType());
}

}  // namespace duovex::consent
