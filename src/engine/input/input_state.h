#pragma once

#include <deque>
#include <vector>

#include "engine/input/input_event.h"

namespace duovex::engine {

// The queued events and what they amount to in this frame. The state behind Input.
struct InputState {
  // Starts a frame and returns its events. Whatever follows a press or a release waits for the next
  // frame, so that code which polls sees each where it happened; only a release on the spot does
  // not.
  std::vector<InputEvent> BeginFrame();

  // The blocker enabled last, if any is live.
  InputBlocker* TopBlocker();

  std::deque<InputEvent> queue;
  std::vector<Handle<InputBlocker>> blockers;
  Vec2 pointer{-1, -1};
  bool pressed = false;
  bool released = false;
  bool held = false;
  // Whether a blocker was live when the frame began.
  bool blocked = false;
  std::vector<Key> keys;
};

}  // namespace duovex::engine
