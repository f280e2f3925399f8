#pragma once

#include <utility>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace duovex::engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite centred on its object, stretched to `size`. An empty sprite draws nothing.
class SpriteRenderer : public Visual {
 public:
  explicit SpriteRenderer(Sprite shown = {}) : sprite(std::move(shown)) {}

  void Draw(Painter& painter) override;

  Sprite sprite;
  Vec2 size{1, 1};
  // For one of a grid of sprites: the gap to its neighbours. All gaps then come out equally wide,
  // and the sprites take up the rounding, where it does not show.
  float grid_gap = 0;
  MaskInteraction mask_interaction = MaskInteraction::None;
};

// An upright rectangle around its object that cuts the sprites which ask for it. One is live at a
// time.
class SpriteMask : public Component {
 public:
  explicit SpriteMask(Vec2 mask_size) : size(mask_size) {}

  Vec2 size;
};

}  // namespace duovex::engine
