#pragma once

#include "consent/dialogs/canvas_aware_component.h"

// The two questions that come before deleting a player's data.
namespace duovex::consent {

class DeleteMyDataDialog : public CanvasAwareComponent {
 public:
  DeleteMyDataDialog() : CanvasAwareComponent(DialogType::DeleteMyData) {}

 private:
  void Compose(DialogCard& card) override;
};

// The hard-age dialog leads straight to this one, as its owner.
class DeleteMyDataConfirmationDialog : public CanvasAwareComponent {
 public:
  DeleteMyDataConfirmationDialog() : CanvasAwareComponent(DialogType::DeleteMyDataConfirmation) {}

 private:
  void Compose(DialogCard& card) override;
  void Answer(bool confirmed);
};

}  // namespace duovex::consent
