#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace duovex::screens {

// SVG markup from "themes/" that can be recoloured and combined before it becomes a sprite:
//   SvgDrawing::Load("blocks/flat").Set("fill", red).Set("corner", "16").ToSprite({96, 96})
class SvgDrawing {
 public:
  SvgDrawing() = default;

  // The name is without folder and extension. Throws when there is no such drawing.
  static SvgDrawing Load(std::string_view name);
  static SvgDrawing Rectangle(engine::Vec2 size, engine::Color color);

  // Replaces every "$variable".
  SvgDrawing& Set(std::string_view variable, std::string_view value);
  SvgDrawing& Set(std::string_view variable, engine::Color color);

  // Draws `other` on top, with its top left corner at `position` (y down).
  SvgDrawing& Add(const SvgDrawing& other, engine::Vec2 position = {}, float scale = 1);

  // Throws when a variable is still unset or a motif is unknown.
  engine::Sprite ToSprite(engine::Vec2 size) const;

 private:
  // The elements inside the root.
  std::string markup_;
};

}  // namespace duovex::screens
