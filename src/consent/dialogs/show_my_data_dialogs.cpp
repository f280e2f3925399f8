/*
 * Runs the two text entry dialogs, one for an e-mail address and one for the code sent to it.
 * TextEntryDialog owns the field and its error line, and compares the field with current_text_ in
 * Update to notice an edit. The derived dialogs check the entry on submit: a bad one shows the
 * error and leaves the dialog up, a good one hides it and goes out through a controller event.
 * Their RequestShow resets the field before the base class shows the dialog.
 */
#include "consent/dialogs/show_my_data_dialogs.h"

#include <re2/re2.h>

#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/dialog_texts.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace duovex::consent {

using Dialogs = ComplianceDialogController;
using enum DialogCard::Tone;

bool IsValidEmail(std::string_view address) {
  // Word characters are those of any script.
  static const RE2 kPattern(
      support::ReplaceAll(R"([\w.-]+@([\w-]+\.)+[\w-]{2,4})", R"(\w)", R"(\pL\p{Mn}\p{Nd}\p{Pc})"));
  // The whole address must match, not a part of it. A domain needs at least one dot: example.org
  // passes, example alone does not.
  return RE2::FullMatch(address, kPattern);
}

void TextEntryDialog::AddField(DialogCard& card, const char* title, const char* error_message) {
  constexpr float kWidth = DialogCard::kRowWidth;
  constexpr auto kLeft = engine::Align::Left;
  // The error line has its room from the start, so that the buttons stay where they are.
  engine::Object& row = card.AddRow("Entry", 256);
  card.Bind(engine::AddText(row, "FieldTitle", engine::At(engine::kTop, {}, {kWidth - 16, 60}), "",
                            {.size = 40, .bold = true, .align = kLeft}),
            title);
  field_ = &engine::AddInputField(
      row, "Field", engine::At(engine::kTop, {0, -66}, {kWidth, DialogCard::kControlHeight}));
  auto& error =
      engine::AddText(row, "ErrorMessage", engine::At(engine::kBottom, {}, {kWidth - 16, 54}), "",
                      {.size = 36, .align = kLeft}, engine::palette::kDanger);
  card.Bind(error, error_message);
  error_message_ = &error.Owner();
}

// The field and current_text_ are emptied together. If the old text stayed in current_text_, the
// next Update would take the reset for an edit and hide the error asked for here.
void TextEntryDialog::ResetField(bool show_error) {
  field_->SetValue("");
  current_text_.clear();
  error_message_->SetActive(show_error);
}

void TextEntryDialog::ShowError() {
  // Notes the rejected text as already seen; otherwise Update would find it changed and hide the
  // error at once.
  current_text_ = EnteredText();
  error_message_->SetActive(true);
}

std::string TextEntryDialog::EnteredText() const { return field_->Value(); }

void TextEntryDialog::Update() {
  // After an empty entry was rejected, both sides are "" and the error stays; typing one letter
  // makes them differ and hides it.
  if (field_->Value() == current_text_) return;
  current_text_ = field_->Value();
  error_message_->SetActive(false);
}

void ShowMyDataDialog::Compose(DialogCard& card) {
  const auto submit = [this] {
    if (!IsValidEmail(EnteredText())) return ShowError();
    Controller().HideDialogWith(&Dialogs::on_show_my_data, EnteredText());
  };
  // This button works without a usable address: it then sends an empty string, on which
  // PersonalDataRequests::OnRequestCode looks the player up on the server.
  const auto enter_code = [this] {
    Controller().HideDialogWith(&Dialogs::on_request_code,
                                IsValidEmail(EnteredText()) ? EnteredText() : "");
  };
  card.AddBadge("mail");
  card.AddTitle(phrase::ShowMyData_Title);
  card.AddText("Body", phrase::ShowMyData_Body);
  AddField(card, phrase::ShowMyData_EmailTitle, phrase::ShowMyData_EmailMessage);
  card.AddButtons("Footer",
                  {{"EnterCodeButton", phrase::ShowMyData_EnterCode, Secondary, enter_code},
                   {"SubmitButton", phrase::ShowMyData_Submit, Primary, submit}});
  AddCloseButton(card);
}

bool ShowMyDataDialog::RequestShow(const DialogOptions& options) {
  ResetField(options.show_enter_email_error);
  return CanvasAwareComponent::RequestShow(options);
}

void ConfirmationDialog::Compose(DialogCard& card) {
  const auto submit = [this] {
    // Only an empty code is stopped here; whether a code is right is for the server to say.
    if (EnteredText().empty()) return ShowError();
    Controller().HideDialogWith(&Dialogs::on_confirmation, email_, EnteredText());
  };
  const auto new_code = [this] {
    Controller().HideDialogWith(&Dialogs::on_request_new_code, email_);
  };
  card.AddBadge("mail");
  card.AddTitle(phrase::Confirmation_Title);
  card.AddText("Body", phrase::Confirmation_Body, {.size = 40});
  AddField(card, phrase::Confirmation_Code, phrase::Confirmation_CodeMessage);
  card.AddButtons(
      "Footer", {{"RequestNewCodeButton", phrase::Confirmation_RequestNewCode, Secondary, new_code},
                 {"SubmitButton", phrase::Confirmation_Submit, Primary, submit}});
  AddCloseButton(card);
}

bool ConfirmationDialog::RequestShow(const DialogOptions& options) {
  // Returns before the fields are touched, and false tells the caller that this dialog was not
  // shown. The address dialog opens with its error line visible.
  if (options.confirmation_email.empty()) {
    Controller().ShowDialog({DialogType::ShowMyData, {.show_enter_email_error = true}});
    return false;
  }
  // Kept for both buttons, which send the address along with their event.
  email_ = options.confirmation_email;
  ResetField(options.show_wrong_code_error);
  return CanvasAwareComponent::RequestShow(options);
}

}  // namespace duovex::consent
