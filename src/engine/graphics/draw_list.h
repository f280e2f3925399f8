#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"

namespace duovex::engine {

class Camera;

// In the pixels of the output, from its top left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  PixelRect Intersection(const PixelRect& other) const;
  // The smallest rectangle holding both; an empty one adds nothing.
  PixelRect Union(const PixelRect& other) const;

  bool operator==(const PixelRect&) const = default;
};

struct DrawCommand {
  // Null fills the area with the colour.
  std::shared_ptr<const Picture> picture;
  PixelRect area;
  PixelRect clip;
  // Clockwise, about the area's centre.
  float angle = 0;
  Color color;

  // The pixels it may touch.
  PixelRect Reach() const;

  bool operator==(const DrawCommand&) const = default;
};

// A whole frame, back to front. Equal lists give equal pictures, which is how idle frames are
// found.
struct DrawList {
  Color background;
  std::vector<DrawCommand> commands;

  bool operator==(const DrawList&) const = default;
};

// Where the pictures of two lists may differ: the reach of the commands outside their common
// beginning and end. Nothing when the whole output differs.
std::optional<PixelRect> Difference(const DrawList& before, const DrawList& after);

// What the camera sees, with its canvases, fitted into the viewport.
DrawList Compose(const Camera& camera, PixelRect viewport);

}  // namespace duovex::engine
