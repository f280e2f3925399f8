/*
 * Lays out the privacy menu by fixed positions and fits it to the choices that a request leaves
 * open. Compose builds each row once and keeps the two consent buttons; RequestShow then hides,
 * moves and shortens for the request at hand, and stores the consent statuses. The click handlers
 * and the CCPA caption read those statuses later, so they follow the latest request. Page links
 * and the data request hide the menu and raise an event, while the other choices open their dialog
 * through the controller.
 */
#include "consent/dialogs/privacy_settings_dialog.h"

#include <utility>

#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/dialog_texts.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace duovex::consent {
namespace {

using engine::CenteredAt;
using engine::Vec2;
using enum DialogCard::Tone;

// This card has a fixed layout in units of its own, scaled up to the width of the others. The
// pages hang from its top and the choices stand on its bottom, so a missing row only shortens it.
constexpr float kWidth = 720;
// 720 units times 4/3 make a card 960 wide.
constexpr float kScale = 4.f / 3;
constexpr float kFullHeight = 760;
// With both consent rows the card is 760 high, with one 660, with none 560.
constexpr float kHeightPerConsentRow = 100;
constexpr Vec2 kRowSize{630, 96};
constexpr Vec2 kHalfRowSize{309, 96};
// The x of -69.5 cancels that of kChoicesOrigin, which puts the wide rows on the middle of the
// card. The rows lie 108 apart (328, 220, 112): 96 of height and a gap of 12.
constexpr Vec2 kUpperConsentRow{-69.5f, 328};
constexpr Vec2 kLowerConsentRow{-69.5f, 220};
constexpr Vec2 kChoicesOrigin{69.5f, -20};

engine::Object& AddEntry(DialogCard& card, engine::Object& parent,
                         const engine::Placement& placement, DialogCard::ButtonSpec spec) {
  engine::Button& button = card.PlaceButton(parent, placement, std::move(spec));
  button.Label().style.size = 28;
  return button.Owner();
}

}  // namespace

void PrivacySettingsDialog::Compose(DialogCard& card) {
  // The rows have positions of their own here, which a stack layout would override.
  Owner().Get<engine::StackLayout>()->Destroy();
  Owner().SetUniformScale(kScale);
  DialogCard::PlaceLogo(Owner(), CenteredAt(engine::kTop, {0, -100}, {431, 70}));
  ComposePages(card);
  ComposeChoices(card);
  AddCloseButton(card);
  // The button is a child of the scaled card, so the inverse scale (4/3 times 3/4 is 1) gives it
  // back its usual size. It has to be added before it can be found.
  Owner().Find("CloseButton")->SetUniformScale(1 / kScale);
}

void PrivacySettingsDialog::ComposePages(DialogCard& card) {
  using Dialogs = ComplianceDialogController;
  // Takes the event as a pointer to member, so that one helper serves both pages; the handler
  // copies it, since it runs long after this call.
  const auto open = [this](Dialogs::LinkRequest Dialogs::*page) {
    return [=, this] { Controller().HideDialogWith(page, GetDialogType()); };
  };
  AddEntry(card, Owner(), CenteredAt(engine::kTop, {0, -236}, kRowSize),
           {"TermsOfServiceButton", phrase::PrivacySettings_TermsOfService, Secondary,
            open(&Dialogs::on_terms_of_service_open_request)});
  AddEntry(card, Owner(), CenteredAt(engine::kTop, {0, -344}, kRowSize),
           {"PrivacyPolicyButton", phrase::PrivacySettings_PrivacySettings, Secondary,
            open(&Dialogs::on_privacy_policy_open_request)});
}

void PrivacySettingsDialog::ComposeChoices(DialogCard& card) {
  const auto open = [this](DialogType type) {
    return [=, this] {
      // The statuses are read at the click, not when the card is composed, so the opened dialog
      // starts from what the last RequestShow stored.
      Controller().ShowDialog(
          {type, {.gdpr_consent_status = gdpr_status_, .ccpa_consent_status = ccpa_status_}});
    };
  };
  const auto ccpa_caption = [this] {
    // Only a player who has denied is offered to enable sharing; Accept and NoResponse both get
    // the other caption.
    return Phrase(ccpa_status_ == contracts::ConsentStatus::Deny
                      ? phrase::PrivacySettings_EnableLimitedDataSharing
                      : phrase::PrivacySettings_DontSellMyPersonalInformation);
  };
  const auto show_data = [this] {
    Controller().HideDialogWith(&ComplianceDialogController::on_show_my_data_request);
  };

  // A node without size, used as an origin tied to the bottom edge: when RequestShow changes the
  // card's height, the choices move with that edge.
  auto& choices =
      engine::AddNode(Owner(), "Choices", CenteredAt(engine::kBottom, kChoicesOrigin, {}));
  ccpa_button_ = &AddEntry(card, choices, engine::Centered(kRowSize, kUpperConsentRow),
                           {"CCPAButton", ccpa_caption, Secondary, open(DialogType::CCPAConsent)});
  gdpr_button_ = &AddEntry(card, choices, engine::Centered(kRowSize, kLowerConsentRow),
                           {"GDPRButton", phrase::PrivacySettings_ChangeConsentStatus, Secondary,
                            open(DialogType::GDPRConsent)});
  // With the origin's 69.5 added, the half rows are centred at -160.5 and 160.5. At 309 wide they
  // reach from -315 to -6 and from 6 to 315, flush with the 630 of a full row.
  AddEntry(card, choices, engine::Centered(kHalfRowSize, {-230, 112}),
           {"ShowMyDataButton", phrase::PrivacySettings_ShowMyData, Primary, show_data});
  AddEntry(card, choices, engine::Centered(kHalfRowSize, {91, 112}),
           {"DeleteMyDataButton", phrase::PrivacySettings_DeleteMyData, Danger,
            open(DialogType::DeleteMyData)});
}

bool PrivacySettingsDialog::RequestShow(const DialogOptions& options) {
  // Compose must have run before this, as it sets both button pointers.
  ccpa_button_->SetActive(!options.skip_ccpa_consent);
  gdpr_button_->SetActive(!options.skip_gdpr_consent);
  // Without the GDPR row, the CCPA row drops into the lower place, so the free space is always at
  // the top, where the shorter card takes it up.
  ccpa_button_->SetAnchoredPosition(options.skip_gdpr_consent ? kLowerConsentRow
                                                              : kUpperConsentRow);
  // Each flag counts as 0 or 1 in the sum.
  const int skipped_rows = options.skip_ccpa_consent + options.skip_gdpr_consent;
  Owner().SetSize({kWidth, kFullHeight - kHeightPerConsentRow * static_cast<float>(skipped_rows)});

  ccpa_status_ = options.ccpa_consent_status;
  gdpr_status_ = options.gdpr_consent_status;
  return CanvasAwareComponent::RequestShow(options);
}

}  // namespace duovex::consent
