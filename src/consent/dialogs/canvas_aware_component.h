#pragma once

#include <functional>
#include <optional>

#include "consent/dialogs/dialog_options.h"
#include "consent/dialogs/dialog_type.h"
#include "consent/ui/dialog_card.h"
#include "engine/scene/component.h"
#include "support/signal.h"

namespace duovex::consent {

class ComplianceDialogController;

// The base of the consent dialogs, as the controller sees them. A dialog's object is its card, a
// child of its canvas, and is active only while shown.
class CanvasAwareComponent : public engine::Component {
 public:
  explicit CanvasAwareComponent(DialogType type) : type_(type) {}

  // Makes the card and its contents. Call it once, after adding the component to its object.
  void Build();

  // An override reads its options and then calls this; it returns false to refuse.
  virtual bool RequestShow(const DialogOptions& options);
  virtual bool RequestHide();
  void Retranslate();

  // The back key does what the close button does, where there is one.
  void OnBack() const;

  DialogType GetDialogType() const { return type_; }
  engine::Object& GetCanvas() const;

  void SetComplianceDialogController(ComplianceDialogController& controller) {
    controller_ = &controller;
  }
  ComplianceDialogController& Controller() const { return *controller_; }
  void SetOwnerDialogType(std::optional<DialogType> owner) { owner_type_ = owner; }
  std::optional<DialogType> GetOwnerDialogType() const { return owner_type_; }

  // See DialogRequest::on_dismiss.
  support::Signal<> on_dismiss;

 protected:
  virtual void Compose(DialogCard& card) = 0;

  // A close button that hides the dialog without a result, or does something else.
  void AddCloseButton(DialogCard& card, std::function<void()> on_close = {});

 private:
  DialogType type_;
  ComplianceDialogController* controller_ = nullptr;
  std::optional<DialogType> owner_type_;
  std::optional<DialogCard> card_;
  std::function<void()> on_close_;
  support::ScopedConnection language_change_;
};

}  // namespace duovex::consent
