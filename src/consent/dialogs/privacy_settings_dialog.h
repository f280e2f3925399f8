#pragma once

#include "consent/dialogs/canvas_aware_component.h"

namespace duovex::consent {

// The menu of the player's privacy choices. What it opens replaces it; it does not come back.
class PrivacySettingsDialog : public CanvasAwareComponent {
 public:
  PrivacySettingsDialog() : CanvasAwareComponent(DialogType::PrivacySettings) {}
  bool RequestShow(const DialogOptions& options) override;

 private:
  void Compose(DialogCard& card) override;
  void ComposePages(DialogCard& card);
  void ComposeChoices(DialogCard& card);

  engine::Object* ccpa_button_ = nullptr;
  engine::Object* gdpr_button_ = nullptr;
  contracts::ConsentStatus ccpa_status_ = contracts::ConsentStatus::NoResponse;
  contracts::ConsentStatus gdpr_status_ = contracts::ConsentStatus::NoResponse;
};

}  // namespace duovex::consent
