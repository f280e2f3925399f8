#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/rounded_pieces.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace duovex::engine {

// Fills its object's rectangle with a sprite or, without one, with a plain or rounded shape. It
// catches the pointer by default, even when transparent.
class Image : public Visual {
 public:
  enum class Mode {
    // Keeps the sprite's proportions, centred.
    Fit,
    Stretch,
    // Keeps a border of `slice_border` at the sprite's natural size and stretches the rest.
    Sliced,
    // Repeats the sprite at its natural size.
    Tiled,
  };
  // Where a partly filled image starts. Radial goes clockwise from the top.
  enum class Fill { FromLeft, FromBottom, Radial };

  explicit Image(Sprite shown = {}) : sprite(std::move(shown)) { raycast_target = true; }

  void Draw(Painter& painter) override;

  // The width and height in the window's pixels at which `shown`, as a plain sprite, would be
  // drawn here now, so that it can be rasterised ahead at that size. Empty when it would not be
  // drawn on the screen, as on a canvas off it.
  std::optional<PixelRect> ShownPixelSize(const Sprite& shown) const;

  Sprite sprite;
  Mode mode = Mode::Fit;
  float slice_border = 0;

  // For the shape. A radius of half the shorter side or more makes a pill or a circle; an outline
  // width leaves the inside empty.
  float corner_radius = 0;
  float outline_width = 0;

  Fill fill = Fill::FromLeft;
  float fill_amount = 1;

 private:
  struct Look;

  // What is painted, when that is more than the bare sprite.
  std::shared_ptr<const Look> look_;
  // The edge of a plain rounded shape or outline, at its size on the screen.
  std::shared_ptr<const RoundedPieces> pieces_;
};

}  // namespace duovex::engine
