#pragma once

#include <array>
#include <memory>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace duovex::engine {

// The edge of a plain rounded rectangle or of its outline, at one size in the output's pixels, as
// small pictures: four corners, each of the whole pixels that its arcs reach into, and for an
// outline the four straight sides between them. The rest of a filled shape is plain fills and that
// of an outline is empty, so a large card costs a few small textures rather than one of its size.
class RoundedPieces {
 public:
  enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };
  enum Side { kTop, kRight, kBottom, kLeft };

  struct Shape {
    Vec2 radii;
    // None for a filled shape.
    Vec2 outline;

    bool operator==(const Shape&) const = default;
  };

  // Shapes alike share their pieces, and with them the renderer's textures.
  static std::shared_ptr<const RoundedPieces> Share(const Shape& shape);

  explicit RoundedPieces(const Shape& shape);

  const Shape& Key() const { return shape_; }
  // Each corner's width and height in pixels.
  int CornerWidth() const { return corner_width_; }
  int CornerHeight() const { return corner_height_; }
  // How far an outline's sides reach in, in whole pixels.
  int SideWidth() const { return side_width_; }
  int SideHeight() const { return side_height_; }

  const std::shared_ptr<const Picture>& Of(Corner corner) const { return corners_[corner]; }
  // Empty for a filled shape.
  const std::shared_ptr<const Picture>& Of(Side side) const { return sides_[side]; }

 private:
  Shape shape_;
  int corner_width_;
  int corner_height_;
  int side_width_;
  int side_height_;
  std::array<std::shared_ptr<const Picture>, 4> corners_;
  std::array<std::shared_ptr<const Picture>, 4> sides_;
};

}  // namespace duovex::engine
