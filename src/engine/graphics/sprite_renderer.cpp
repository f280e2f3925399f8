/*
 * Paints a sprite about its own origin, either whole or cut to the inside or outside of the
 * painter's mask.
 */
#include "engine/graphics/sprite_renderer.h"

#include <vector>

#include "engine/graphics/painter.h"

namespace duovex::engine {
namespace {

// Four rectangles that cover everything but the hole.
std::vector<Rect> Around(const Rect& hole) {
  // How far the rectangles reach from the origin. The first two take the full width and the others
  // only the hole's height, so they share no area and a translucent sprite is not blended twice.
  constexpr float kFar = 1000;
  const Vec2 low = hole.Min();
  const Vec2 high = hole.Max();
  return {Rect::Between({-kFar, -kFar}, {kFar, low.y}),
          Rect::Between({-kFar, high.y}, {kFar, kFar}),
          Rect::Between({-kFar, low.y}, {low.x, high.y}),
          Rect::Between({high.x, low.y}, {kFar, high.y})};
}

}  // namespace

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  const Rect rect = Rect::Around({}, size);
  painter.SetGridGap(grid_gap);
  const auto& mask = painter.Mask();
  if (mask_interaction == MaskInteraction::VisibleInsideMask) {
    // Without a mask nothing is inside it, so nothing is drawn.
    if (mask) painter.ClippedToWorld(*mask).Draw(sprite.GetPicture(), rect, color);
  } else if (mask_interaction == MaskInteraction::VisibleOutsideMask && mask) {
    for (const Rect& side : Around(*mask))
      painter.ClippedToWorld(side).Draw(sprite.GetPicture(), rect, color);
  } else {
    painter.Draw(sprite.GetPicture(), rect, color);
  }
}

}  // namespace duovex::engine
