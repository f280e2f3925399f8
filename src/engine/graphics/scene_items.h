#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace duovex::engine {

class Canvas;
class SpriteMask;
class Visual;

// A live visual with all that it inherits from the objects above it.
struct SceneItem {
  Visual* visual = nullptr;
  Transform transform;
  Color tint;
  // In the same space as the transform.
  Rect clip{-1e6f, -1e6f, 2e6f, 2e6f};
  // The outermost canvas; null in the world.
  const Canvas* canvas = nullptr;
  int canvas_order = 0;
  bool behind_world = false;
  bool blocks_raycasts = true;
};

struct SceneItems {
  // Back to front.
  std::vector<SceneItem> items;
  const SpriteMask* mask = nullptr;
};

// The one walk of the scene that both drawing and hit testing go by.
SceneItems CollectSceneItems();

}  // namespace duovex::engine
