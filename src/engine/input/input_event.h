#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace duovex::engine {

// Something the user or the desktop did.
struct InputEvent {
  enum class Kind {
    PointerMove,
    PointerDown,
    PointerUp,
    Wheel,
    Key,
    Text,
    FocusGained,
    FocusLost,
    Minimized,
    Restored,
    Close,
  };

  Kind kind;
  // In screen pixels.
  Vec2 position;
  // Notches, positive away from the user.
  float wheel = 0;
  engine::Key key = Key::Back;
  std::string text;
};

// Queues an event for the next frame, as the window does.
void PushInputEvent(InputEvent event);

}  // namespace duovex::engine
