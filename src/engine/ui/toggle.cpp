/*
 * Flips its state on a click and keeps the mark active exactly while on, before on_changed tells
 * the new state.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/object.h"

namespace duovex::engine {

Toggle::Toggle(Object& mark) : mark_(mark) { mark.SetActive(false); }

void Toggle::SetOn(bool on) {
  on_ = on;
  mark_->SetActive(on);
}

void Toggle::OnPointerClick() {
  if (!IsInteractable()) return;
  SetOn(!on_);
  on_changed.emit(bool{on_});
}

}  // namespace duovex::engine
