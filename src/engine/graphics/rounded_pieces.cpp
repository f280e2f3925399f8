#include "engine/graphics/rounded_pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/graphics/vector_drawing.h"

namespace duovex::engine {
namespace {

// A length a hair over a whole pixel still ends in that pixel.
int WholePixels(float length) { return static_cast<int>(std::ceil(length - 1e-3f)); }

// A quarter of an ellipse, from the left of its centre to above it, continuing the path.
void Arc(cairo_t* cairo, Vec2 centre, Vec2 radii) {
  if (radii.x <= 0 || radii.y <= 0) return cairo_line_to(cairo, centre.x, centre.y);
  cairo_save(cairo);
  cairo_translate(cairo, centre.x, centre.y);
  cairo_scale(cairo, radii.x, radii.y);
  cairo_arc(cairo, 0, 0, 1, std::numbers::pi, std::numbers::pi * 1.5);
  cairo_restore(cairo);
}

// The top left corner's edge, and the inner one of an outline, each running on to `beyond`.
void AddEdge(cairo_t* cairo, const RoundedPieces::Shape& shape, double beyond) {
  const Vec2 radii = shape.radii;
  cairo_new_sub_path(cairo);
  Arc(cairo, radii, radii);
  cairo_line_to(cairo, beyond, 0);
  cairo_line_to(cairo, beyond, beyond);
  cairo_line_to(cairo, 0, beyond);
  cairo_close_path(cairo);
  if (shape.outline == Vec2{}) return;
  const Vec2 inset = shape.outline;
  const Vec2 inner{std::max(radii.x - inset.x, 0.f), std::max(radii.y - inset.y, 0.f)};
  cairo_new_sub_path(cairo);
  Arc(cairo, inset + inner, inner);
  cairo_line_to(cairo, beyond, inset.y);
  cairo_line_to(cairo, beyond, beyond);
  cairo_line_to(cairo, inset.x, beyond);
  cairo_close_path(cairo);
}

// A piece of the edge: the top left corner's, moved by `shift` and mirrored into place, drawn at
// the pixels asked for. The corners are drawn alike, and a side is the corner's edge drawn from
// past its arcs, so that every piece is rasterised just as the whole shape would be.
class EdgePicture : public Picture {
 public:
  struct Place {
    bool mirror_x = false;
    bool mirror_y = false;
    Vec2 shift;
  };

  EdgePicture(const RoundedPieces::Shape& shape, Vec2 size, Place place)
      : shape_(shape), size_(size), place_(place) {}

  Vec2 NaturalSize() const override { return size_; }

  Bitmap Rasterize(int width, int height) const override {
    return DrawWithCairo(width, height, 0xFFFFFF, [&](cairo_t* cairo) {
      if (place_.mirror_x) {
        cairo_translate(cairo, width, 0);
        cairo_scale(cairo, -1, 1);
      }
      if (place_.mirror_y) {
        cairo_translate(cairo, 0, height);
        cairo_scale(cairo, 1, -1);
      }
      cairo_translate(cairo, place_.shift.x, place_.shift.y);
      AddEdge(cairo, shape_, 2 * (width + height) - place_.shift.x - place_.shift.y);
      cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_set_source_rgb(cairo, 1, 1, 1);
      cairo_fill(cairo);
    });
  }

 private:
  RoundedPieces::Shape shape_;
  Vec2 size_;
  Place place_;
};

}  // namespace

RoundedPieces::RoundedPieces(const Shape& shape)
    : shape_(shape),
      corner_width_(std::max(1, WholePixels(std::max(shape.radii.x, shape.outline.x)))),
      corner_height_(std::max(1, WholePixels(std::max(shape.radii.y, shape.outline.y)))),
      side_width_(WholePixels(shape.outline.x)),
      side_height_(WholePixels(shape.outline.y)) {
  const Vec2 corner{static_cast<float>(corner_width_), static_cast<float>(corner_height_)};
  const auto piece = [&shape](Vec2 size, EdgePicture::Place place) {
    return std::make_shared<EdgePicture>(shape, size, place);
  };
  corners_ = {piece(corner, {}), piece(corner, {.mirror_x = true}),
              piece(corner, {.mirror_x = true, .mirror_y = true}),
              piece(corner, {.mirror_y = true})};
  if (shape.outline == Vec2{}) return;
  // The sides are drawn at whatever length they are shown; their depth is what matters.
  const float past = corner_width_ + corner_height_ + 1.f;
  const Vec2 top{1, static_cast<float>(side_height_)};
  const Vec2 left{static_cast<float>(side_width_), 1};
  sides_ = {piece(top, {.shift = {-past, 0}}), piece(left, {.mirror_x = true, .shift = {0, -past}}),
            piece(top, {.mirror_y = true, .shift = {-past, 0}}),
            piece(left, {.shift = {0, -past}})};
}

std::shared_ptr<const RoundedPieces> RoundedPieces::Share(const Shape& shape) {
  struct Shared {
    std::vector<std::weak_ptr<const RoundedPieces>> pieces;
  };
  auto& known = Singleton<Shared>().pieces;
  std::erase_if(known, [](const auto& pieces) { return pieces.expired(); });
  for (const auto& weak : known) {
    if (auto pieces = weak.lock(); pieces->Key() == shape) return pieces;
  }
  auto pieces = std::make_shared<const RoundedPieces>(shape);
  known.push_back(pieces);
  return pieces;
}

}  // namespace duovex::engine
