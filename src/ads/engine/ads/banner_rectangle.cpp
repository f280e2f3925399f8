/*
 * Turns the facts about a screen and a wanted position into a banner's frame in pixels. The size
 * comes first, since the vertical position for Bottom and Middle is worked out from the height.
 * The results stay in the object until the next calculation.
 */
#include "ads/engine/ads/banner_rectangle.h"

#include "engine/core/console.h"
#include "support/format.h"

namespace duovex::ads::engine {
namespace {

using duovex::engine::Vec2;

// In density-independent units.
constexpr Vec2 kPhoneBanner{320, 50};
constexpr Vec2 kTabletBanner{728, 90};

// Android's density buckets.
float DensityFactor(float dpi) {
  if (dpi <= 120) return 0.75f;
  if (dpi <= 160) return 1;
  if (dpi <= 240) return 1.5f;
  if (dpi <= 320) return 2;
  return dpi <= 480 ? 3 : 4;
}

}  // namespace

void BannerRectangle::CalculateDimensions(BannerPosition position, bool use_safe_area_only) {
  position_ = position;
  CalculateDimensions(use_safe_area_only);
}

void BannerRectangle::CalculateDimensions(bool use_safe_area_only) {
  screen_width_in_points_ = screen_.width;
  screen_height_in_points_ = screen_.height;
  // A phone at 320 dpi has the factor 2, so 320 x 50 becomes 640 x 100. At 240 dpi it is 480 x 75.
  const Vec2 size =
      (screen_.IsTablet() ? kTabletBanner : kPhoneBanner) * DensityFactor(screen_.dpi);
  width_ = static_cast<int>(size.x);
  height_ = static_cast<int>(size.y);
  // Centred: a width of 1080 with a banner of 640 gives 540 - 320 = 220. A banner wider than the
  // screen gets a negative X.
  x_ = screen_.width / 2 - width_ / 2;
  y_ = CalculateY(use_safe_area_only);
  duovex::engine::Console::Log(support::Format("CalculateDimensions Banner X {0} Y {1}", x_, y_));
}

int BannerRectangle::CalculateY(bool use_safe_area_only) const {
  if (position_ == BannerPosition::Middle) return screen_.height / 2 - height_ / 2;
  if (position_ == BannerPosition::Top) {
    return use_safe_area_only ? static_cast<int>(screen_.safe_area_top) : 0;
  }
  // The strip under the safe area. With a height of 2400, a safe top of 100 and a safe height of
  // 2200 it is 100, so a banner 100 high gets Y 2200 instead of 2300.
  const float below = screen_.height - screen_.safe_area_height - screen_.safe_area_top;
  return screen_.height - height_ - (use_safe_area_only ? static_cast<int>(below) : 0);
}

std::string BannerRectangle::ToString() const {
  return support::Format(
      "BannerRectangle: \n"
      "Screen DPI: {0} screen size : (w = {1}, h = {2}) screen size in points: (w = {3}, h = {4})\n"
      "Rectangle: (X = {5}, Y = {6}, Width = {7}, Height = {8})",
      screen_.dpi, screen_.width, screen_.height, screen_width_in_points_, screen_height_in_points_,
      x_, y_, width_, height_);
}

}  // namespace duovex::ads::engine
