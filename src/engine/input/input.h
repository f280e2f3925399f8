#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "support/signal.h"

namespace duovex::engine {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Paste, F1 };

// This frame's input, for code that polls. The pointer is the mouse or the first finger.
class Input {
 public:
  // In screen pixels.
  static Vec2 PointerPosition();
  static bool PointerPressed();
  static bool PointerReleased();
  static bool PointerHeld();

  static bool KeyPressed(Key key);
  static bool BackPressed() { return KeyPressed(Key::Back); }
};

// While one is live, Input reports no presses; the back key goes to the blocker enabled last. Put
// it on a modal surface, whose own backdrop keeps the pointer from the UI below.
class InputBlocker : public Component {
 public:
  support::Signal<> on_back;

 protected:
  void OnEnable() override;
};

}  // namespace duovex::engine
