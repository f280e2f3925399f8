/*
 * Asks for GDPR consent with one of two footers. The accept and deny buttons raise
 * on_consent_result at once, whereas the switch only records a pending status until OK raises
 * on_consent_result_with_immediate_sync. Compose builds both footers up front, and RequestShow
 * resets the switch and picks the footer for that show. There is no close button, so the back key
 * does nothing here.
 */
#include "consent/dialogs/consent_dialog.h"

#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/dialog_texts.h"
#include "consent/ui/switch_button.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace duovex::consent {
namespace {

using contracts::ConsentStatus;
using enum DialogCard::Tone;

// Every privacy link of this text leads to the page about ads.
std::string Body() {
  // The first pass turns privacyPolicyLink into kelvraPrivacyPolicyLink and the second sends both
  // on to legalAds, so the order matters.
  const std::string text = Relink(Phrase(phrase::Consent_Body, kParentCompany), "privacyPolicyLink",
                                  "kelvraPrivacyPolicyLink");
  return Relink(text, "kelvraPrivacyPolicyLink", "legalAds");
}

}  // namespace

void ConsentDialog::Compose(DialogCard& card) {
  const auto answer = [this](bool allowed) {
    return [=, this] {
      Controller().HideDialogWith(&ComplianceDialogController::on_consent_result, allowed);
    };
  };
  card.AddBadge("shield");
  card.AddTitle(phrase::Consent_Title);
  card.AddText("Body", Body, {.size = 38, .align = engine::Align::Left});
  // Both answers look alike, so that neither is pushed on the player.
  footer_allow_deny_ = &card.AddButtons(
      "FooterAllowDeny", {{"DenyButton", phrase::Consent_Deny, Primary, answer(false)},
                          {"AcceptButton", phrase::Consent_Accept, Primary, answer(true)}});
  ComposeFooterOk(card);
}

void ConsentDialog::ComposeFooterOk(DialogCard& card) {
  constexpr float kHeight = DialogCard::kControlHeight;
  footer_ok_ = &card.AddRow("FooterOk", kHeight + 24);
  card.PlaceButton(*footer_ok_, engine::At(engine::kBottomRight, {}, {276, kHeight}),
                   {"OkButton", phrase::Consent_Ok, Primary, [this] { OnOk(); }});

  engine::Object& button =
      engine::AddButton(*footer_ok_, "Switch", engine::At(engine::kBottomLeft, {}, {540, kHeight}),
                        engine::palette::kField)
          .Owner();
  switch_ = &SwitchButton::AddTo(button);
  switch_->on_toggle.connect([this](bool checked) {
    pending_status_ = checked ? ConsentStatus::Accept : ConsentStatus::Deny;
    // Refreshes the On or Off caption, which reads the switch when it is evaluated again.
    Retranslate();
  });
  card.Bind(
      engine::AddText(button, "Status", engine::At(engine::kLeft, {36, 0}, {296, 80}), "",
                      {.size = 42, .bold = true, .align = engine::Align::Left, .wrap = false}),
      [this] { return Phrase(switch_->IsChecked() ? phrase::Consent_On : phrase::Consent_Off); });
}

bool ConsentDialog::RequestShow(const DialogOptions& options) {
  status_ = options.gdpr_consent_status;
  // NoResponse shows as off, like Deny.
  switch_->SetChecked(status_ == ConsentStatus::Accept);
  // Cleared after SetChecked, so nothing is pending at the start even if setting the switch raises
  // on_toggle.
  pending_status_.reset();
  footer_allow_deny_->SetActive(options.show_with_allow_deny);
  footer_ok_->SetActive(!options.show_with_allow_deny);
  return CanvasAwareComponent::RequestShow(options);
}

void ConsentDialog::OnOk() {
  // An untouched switch keeps the stored status: NoResponse reports (false, NoResponse). Switching
  // on and off again from NoResponse leaves Deny and reports (true, Deny), while off and on again
  // from Accept reports (false, Accept).
  const ConsentStatus chosen = pending_status_.value_or(status_);
  Controller().HideDialogWith(&ComplianceDialogController::on_consent_result_with_immediate_sync,
                              chosen != status_, chosen);
}

}  // namespace duovex::consent
