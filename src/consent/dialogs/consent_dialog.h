#pragma once

#include <optional>

#include "consent/dialogs/canvas_aware_component.h"

namespace duovex::consent {

class SwitchButton;

// The GDPR question about personalised ads: with Agree and Decline the first time, and with a
// switch when it is opened from the privacy settings.
class ConsentDialog : public CanvasAwareComponent {
 public:
  ConsentDialog() : CanvasAwareComponent(DialogType::GDPRConsent) {}
  bool RequestShow(const DialogOptions& options) override;

 private:
  void Compose(DialogCard& card) override;
  void ComposeFooterOk(DialogCard& card);
  void OnOk();

  engine::Object* footer_allow_deny_ = nullptr;
  engine::Object* footer_ok_ = nullptr;
  SwitchButton* switch_ = nullptr;
  contracts::ConsentStatus status_ = contracts::ConsentStatus::NoResponse;
  // Empty until the player touches the switch.
  std::optional<contracts::ConsentStatus> pending_status_;
};

}  // namespace duovex::consent
