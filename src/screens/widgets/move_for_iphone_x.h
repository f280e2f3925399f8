#pragma once

#include "engine/scene/component.h"

namespace duovex::screens {

// Marks a part of the layout that a notch would cover, and by how much. Nothing moves it.
class MoveForIphoneX : public engine::Component {
 public:
  float delta_y = -40;
};

}  // namespace duovex::screens
