#pragma once

#include <array>
#include <memory>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace duovex::engine {

// The four corners of a plain rounded rectangle at one radius in the output's pixels, each a
// picture of the whole pixels that its arc reaches into. The rest of such a shape is plain fills,
// so a large card costs a few small textures rather than one of its own size.
class RoundedCorners {
 public:
  enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

  // Shapes with the same radii share their corners, and with them the renderer's textures.
  static std::shared_ptr<const RoundedCorners> Share(Vec2 radii);

  explicit RoundedCorners(Vec2 radii);

  Vec2 Radii() const { return radii_; }
  // Each corner's width and height in pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::shared_ptr<const Picture>& Of(Corner corner) const { return pictures_[corner]; }

 private:
  Vec2 radii_;
  int width_;
  int height_;
  std::array<std::shared_ptr<const Picture>, 4> pictures_;
};

}  // namespace duovex::engine
