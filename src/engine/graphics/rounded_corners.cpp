/*
 * Makes the four corner pictures for one pair of radii and gives the same set to all who ask for
 * those radii while somebody still holds it. The constructor fixes the size in whole pixels and
 * creates the pictures, but pixels are drawn only when one is rasterised. Share() finds living
 * sets through a list of weak pointers.
 */
#include "engine/graphics/rounded_corners.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/graphics/vector_drawing.h"

namespace duovex::engine {
namespace {

// A radius a hair over a whole pixel still ends in that pixel.
int WholePixels(float radius) { return std::max(1, static_cast<int>(std::ceil(radius - 1e-3f))); }

class CornerPicture : public Picture {
 public:
  CornerPicture(Vec2 radii, Vec2 size, RoundedCorners::Corner corner)
      : radii_(radii), size_(size), corner_(corner) {}

  Vec2 NaturalSize() const override { return size_; }

  // Each corner is drawn as the top left one, mirrored into place, so that all four come out alike.
  Bitmap Rasterize(int width, int height) const override {
    return DrawWithCairo(width, height, 0xFFFFFF, [&](cairo_t* cairo) {
      cairo_scale(cairo, width / size_.x, height / size_.y);
      if (corner_ == RoundedCorners::kTopRight || corner_ == RoundedCorners::kBottomRight) {
        // Cairo applies the later call to the path first: x is negated, then moved to size_.x - x,
        // so the mirrored corner lands back inside the picture.
        cairo_translate(cairo, size_.x, 0);
        cairo_scale(cairo, -1, 1);
      }
      if (corner_ == RoundedCorners::kBottomLeft || corner_ == RoundedCorners::kBottomRight) {
        cairo_translate(cairo, 0, size_.y);
        cairo_scale(cairo, 1, -1);
      }
      // From here one unit is one radius, so a unit circle about (1, 1) comes out as the ellipse
      // that touches the picture's left and top edges.
      cairo_scale(cairo, radii_.x, radii_.y);
      // The arc, and the straight edges from its ends out past the picture.
      const double beyond = 2 + size_.x / radii_.x + size_.y / radii_.y;
      constexpr double kPi = std::numbers::pi;
      cairo_new_sub_path(cairo);
      // With y running down, this goes from the left point (0, 1) to the top point (1, 0).
      cairo_arc(cairo, 1, 1, 1, kPi, kPi * 1.5);
      cairo_line_to(cairo, beyond, 0);
      cairo_line_to(cairo, beyond, beyond);
      cairo_line_to(cairo, 0, beyond);
      cairo_close_path(cairo);
      cairo_set_source_rgb(cairo, 1, 1, 1);
      cairo_fill(cairo);
    });
  }

 private:
  Vec2 radii_;
  Vec2 size_;
  RoundedCorners::Corner corner_;
};

}  // namespace

// Only the box is rounded up: radii of 4.2 by 4.0005 give pictures of 5 by 4 pixels, while each
// picture keeps the exact radii for its arc.
RoundedCorners::RoundedCorners(Vec2 radii)
    : radii_(radii), width_(WholePixels(radii.x)), height_(WholePixels(radii.y)) {
  const Vec2 size{static_cast<float>(width_), static_cast<float>(height_)};
  for (const Corner corner : {kTopLeft, kTopRight, kBottomRight, kBottomLeft}) {
    pictures_[corner] = std::make_shared<CornerPicture>(radii, size, corner);
  }
}

std::shared_ptr<const RoundedCorners> RoundedCorners::Share(Vec2 radii) {
  struct Shared {
    std::vector<std::weak_ptr<const RoundedCorners>> corners;
  };
  auto& known = Singleton<Shared>().corners;
  // Expired entries go first because the loop below reads through lock() without testing for null.
  std::erase_if(known, [](const auto& corners) { return corners.expired(); });
  for (const auto& weak : known) {
    if (auto corners = weak.lock(); corners->Radii() == radii) return corners;
  }
  auto corners = std::make_shared<const RoundedCorners>(radii);
  known.push_back(corners);
  return corners;
}

}  // namespace duovex::engine
