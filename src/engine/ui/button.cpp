/*
 * Emits on_click only while the button is live and interactable, and looks up its image and label
 * anew at each call.
 */
#include "engine/ui/button.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace duovex::engine {

void Button::OnPointerClick() {
  if (IsLive() && IsInteractable()) on_click.emit();
}

Image& Button::Background() const { return *Handle(Owner().Get<Image>()); }

Text& Button::Label() const { return *Handle(Owner().GetInChildren<Text>()); }

}  // namespace duovex::engine
