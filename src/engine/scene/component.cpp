/*
 * Keeps a component's hooks in step with its state. Whoever changes the enabled flag or the
 * object's activity calls Refresh, which compares the present state with what the hooks were last
 * told and calls those that are due.
 */
#include "engine/scene/component.h"

#include "engine/core/console.h"
#include "engine/engine_state.h"
#include "engine/scene/object.h"

namespace duovex::engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Without an owner the flag is merely stored; Object::Attach calls Refresh later.
  if (owner_) Refresh();
}

bool Component::IsLive() const {
  return enabled_ && !IsDestroyed() && owner_ && owner_->ActiveInHierarchy();
}

void Component::Destroy() {
  MarkDestroyed();
  State().world.NoteDestruction();
}

std::uint32_t Component::NewKind() {
  static int kinds = 0;
  // Gives bits 0 to 31 in turn, then 0, which sends Is to a plain dynamic_cast.
  return kinds < 32 ? 1u << kinds++ : 0;
}

void Component::Refresh() {
  if (IsDestroyed()) return;
  if (!awake_ && owner_->ActiveInHierarchy()) {
    // Set before the hook, so that a Refresh caused from within Awake does not wake it twice. A
    // disabled component wakes too, as only the object's activity counts here.
    awake_ = true;
    State().world.NoteAwake(*this);
    RunGuarded([this] { Awake(); });
  }
  // Checked again because Awake may have destroyed or disabled the component.
  if (IsDestroyed() || running_ == IsLive()) return;
  running_ = !running_;
  RunGuarded([this] { running_ ? OnEnable() : OnDisable(); });
}

}  // namespace duovex::engine
