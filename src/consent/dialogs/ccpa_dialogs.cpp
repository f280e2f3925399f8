/*
 * Leads the player through changing the CCPA status in two steps. The first dialog goes on to the
 * confirmation, which can go back or finish, and GoTo hands the status along in the options each
 * time. Finish ends the exchange by raising the controller's result event and hiding the dialog.
 */
#include "consent/dialogs/ccpa_dialogs.h"

#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/dialog_texts.h"

namespace duovex::consent {

using contracts::ConsentStatus;
using enum DialogCard::Tone;

bool CCPADialogBase::RequestShow(const DialogOptions& options) {
  // Stored before the base call, which retranslates the captions that read it.
  status_ = options.ccpa_consent_status;
  return CanvasAwareComponent::RequestShow(options);
}

Caption CCPADialogBase::ByStatus(const char* when_denied, const char* otherwise) const {
  // The choice is made when the caption is evaluated, because Compose runs before a status is
  // known.
  return [=, this] {
    return Relink(Phrase(IsDenied() ? when_denied : otherwise, kParentCompany), "privacyPolicyLink",
                  "kelvraPrivacyPolicyLink");
  };
}

void CCPADialogBase::GoTo(DialogType step) {
  // Replaces the current dialog without HideDialog, so the queue does not move on between the
  // steps.
  Controller().ShowDialog({step, {.ccpa_consent_status = status_}});
}

void CCPADialogBase::Finish(bool changed) {
  // From NoResponse the opposite is Deny, so confirming reports (true, Deny) and closing reports
  // (false, NoResponse).
  const ConsentStatus opposite = IsDenied() ? ConsentStatus::Accept : ConsentStatus::Deny;
  Controller().HideDialogWith(&ComplianceDialogController::on_ccpa_result_with_immediate_sync,
                              changed, changed ? opposite : status_);
}

void CCPAConsentDialog::Compose(DialogCard& card) {
  card.AddBadge("shield");
  card.AddTitle(ByStatus(phrase::CCPA_EnableLimitedDataSharing_Title,
                         phrase::CCPA_DontSellMyPersonalInformation_Title));
  card.AddText("Body",
               ByStatus(phrase::CCPA_EnableLimitedDataSharing_Body,
                        phrase::CCPA_DontSellMyPersonalInformation_Body),
               {.size = 40, .align = engine::Align::Left});
  card.AddButtons(
      "Footer",
      {{"OkButton", ByStatus(phrase::CCPA_TurnOnRelevantAds, phrase::CCPA_TurnOffRelevantAds),
        Primary, [this] { GoTo(DialogType::CCPAConsentConfirmation); }}});
  // Closing here still reports a result, unchanged, where the default handler would only hide the
  // dialog.
  AddCloseButton(card, [this] { Finish(false); });
}

void CCPAConsentConfirmationDialog::Compose(DialogCard& card) {
  card.AddBadge("shield");
  card.AddTitle(ByStatus(phrase::CCPA_EnableLimitedDataSharingConfirmation_Title,
                         phrase::CCPA_DontSellMyPersonalInformationConfirmation_Title));
  card.AddText("Body", ByStatus(phrase::CCPA_EnableLimitedDataSharingConfirmation_Body,
                                phrase::CCPA_DontSellMyPersonalInformationConfirmation_Body));
  card.AddButtons(
      "Footer",
      {{"CancelButton", phrase::CCPA_Back, Secondary, [this] { GoTo(DialogType::CCPAConsent); }},
       {"ConfirmButton", phrase::CCPA_Confirm, Primary, [this] { Finish(true); }}});
}

}  // namespace duovex::consent
