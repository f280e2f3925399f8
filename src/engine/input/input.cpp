/*
 * Turns queued events into per-frame state: BeginFrame takes events off the queue up to the first
 * that must wait, and the static Input queries read what it left behind.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/engine_state.h"

namespace duovex::engine {

std::vector<InputEvent> InputState::BeginFrame() {
  using Kind = InputEvent::Kind;
  pressed = released = false;
  keys.clear();
  blocked = TopBlocker() != nullptr;

  std::vector<InputEvent> events;
  for (; !queue.empty() && !released && keys.empty(); queue.pop_front()) {
    const InputEvent& event = queue.front();
    // After a press, only a release at the same position may join the frame. A move in between
    // stays queued, along with everything behind it.
    if (pressed && (event.kind != Kind::PointerUp || event.position != pointer)) break;
    if (event.kind == Kind::PointerDown) pressed = held = true;
    // A release counts only if a press was held, so a stray one reports nothing.
    if (event.kind == Kind::PointerUp) released = std::exchange(held, false);
    if (event.kind == Kind::Key) keys.push_back(event.key);
    if (event.kind <= Kind::Wheel) pointer = event.position;
    events.push_back(event);
  }
  return events;
}

InputBlocker* InputState::TopBlocker() {
  std::erase_if(blockers, [](const auto& blocker) { return !blocker || !blocker->IsLive(); });
  return blockers.empty() ? nullptr : blockers.back().Get();
}

void InputBlocker::OnEnable() { State().input.blockers.emplace_back(this); }

void PushInputEvent(InputEvent event) { State().input.queue.push_back(std::move(event)); }

Vec2 Input::PointerPosition() { return State().input.pointer; }
// Only presses and keys are hidden by a blocker; releases and holding still show.
bool Input::PointerPressed() { return State().input.pressed && !State().input.blocked; }
bool Input::PointerReleased() { return State().input.released; }
bool Input::PointerHeld() { return State().input.held; }

bool Input::KeyPressed(Key key) {
  const InputState& input = State().input;
  return !input.blocked && std::ranges::count(input.keys, key) > 0;
}

}  // namespace duovex::engine
