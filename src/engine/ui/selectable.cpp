/*
 * Works out whether a control may be used and which tint it shows, from its own flags, the canvas
 * groups above it and the selection, which the engine's event state holds for all controls.
 */
#include "engine/ui/selectable.h"

#include "engine/engine_state.h"
#include "engine/ui/canvas.h"

namespace duovex::engine {

Selectable* Selectable::Selected() { return State().events.Selected(); }

void Selectable::Select(Selectable* control) { State().events.Select(control); }

bool Selectable::IsInteractable() const {
  for (const Object* object = &Owner(); object && interactable; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    if (!group->interactable) return false;
    // This group's own switch has already counted; only those above it are skipped.
    if (group->ignore_parent_groups) break;
  }
  return interactable;
}

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return tints.disabled.value_or(tints.normal);
  // A press whose pointer has left the control falls through to the tints below until it returns.
  if (pressed_ && hovered_) return tints.pressed;
  if (IsSelected() && tints.selected) return *tints.selected;
  return hovered_ ? tints.hovered : tints.normal;
}

void Selectable::OnDisable() {
  hovered_ = pressed_ = false;
  State().events.Forget(*this);
}

}  // namespace duovex::engine
