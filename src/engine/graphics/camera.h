#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/component.h"

namespace duovex::engine {

// An orthographic view centred on its object. The main camera fills the screen; any other draws
// only when asked to Render.
class Camera : public Component {
 public:
  // The engine's own, on the object "Main Camera" at the world's origin.
  static Camera& Main();

  Vec2 ScreenToWorld(Vec2 screen_point) const;
  Vec2 WorldToScreen(Vec2 world_point) const;

  // Draws what this camera sees, with the canvases bound to it, off screen and at once.
  Bitmap Render(int width, int height) const;

  // Half the view's height, in world units.
  float orthographic_size = 5;
  Color background = kBlack;
};

}  // namespace duovex::engine
