#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace duovex::engine {

// A box around the object's origin, in the object's own units, that a point can pick.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec2 box_size) : size(box_size) {}

  // The objects whose live box holds the point, the one with the nearest centre first.
  static std::vector<Object*> PickAll(Vec2 world_point);
  static Object* Pick(Vec2 world_point);

  Vec2 size;
};

}  // namespace duovex::engine
