#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace duovex::engine {

class Painter;

// A component that is drawn. Its fields may be set freely; the engine notices what changed.
//
// Under a canvas, visuals are drawn in hierarchy order. Elsewhere a camera draws them by sorting
// layer, then sorting order, then hierarchy order.
class Visual : public Component {
 public:
  virtual void Draw(Painter& painter) = 0;

  // Multiplies the picture's own colours.
  Color color = kWhite;
  int sorting_layer = 0;
  int sorting_order = 0;
  // Under a canvas: whether the object's rectangle catches the pointer.
  bool raycast_target = false;
};

}  // namespace duovex::engine
