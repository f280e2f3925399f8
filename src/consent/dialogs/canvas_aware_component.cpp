/*
 * Carries the card, language and closing behaviour that the consent dialogs share; Build has to
 * run before RequestShow, which reads the card.
 */
#include "consent/dialogs/canvas_aware_component.h"

#include <utility>

#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/texts/translator.h"
#include "engine/scene/object.h"

namespace duovex::consent {

void CanvasAwareComponent::Build() { Compose(card_.emplace(Owner())); }

bool CanvasAwareComponent::RequestShow(const DialogOptions&) {
  language_change_ = Translator::OnLanguageChanged().connect([this] { Retranslate(); });
  // The card may hold texts in an older language, since changes are followed only from here to
  // RequestHide.
  Retranslate();
  Owner().SetActive(true);
  return true;
}

bool CanvasAwareComponent::RequestHide() {
  language_change_.Disconnect();
  Owner().SetActive(false);
  return true;
}

void CanvasAwareComponent::Retranslate() { card_->Retranslate(); }

void CanvasAwareComponent::OnBack() const {
  if (on_close_) on_close_();
}

engine::Object& CanvasAwareComponent::GetCanvas() const { return *Owner().Parent(); }

void CanvasAwareComponent::AddCloseButton(DialogCard& card, std::function<void()> on_close) {
  // Keeping the handler lets OnBack run it too; with no close button it stays empty and the back
  // key does nothing.
  on_close_ = on_close ? std::move(on_close) : [this] { Controller().HideDialog(true); };
  card.AddCloseButton(on_close_);
}

}  // namespace duovex::consent
