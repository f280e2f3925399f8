#pragma once

#include "engine/core/math.h"

namespace duovex::engine {
class Button;
class Image;
class Object;
}  // namespace duovex::engine

namespace duovex::game {

class InGameFTUEHandler;

struct TutorialWidgets {
  InGameFTUEHandler& handler;
  engine::Image& undo_header;
  engine::Button& undo_accept_button;
};

// Builds both tutorials, hidden, in a parent that covers the screen. The two points are the
// centres of the power-up buttons, from the middle of the screen's lower edge.
TutorialWidgets BuildTutorials(engine::Object& parent, engine::Vec2 rotate_button,
                               engine::Vec2 undo_button);

}  // namespace duovex::game
