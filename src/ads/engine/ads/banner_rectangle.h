#pragma once

#include <string>

#include "ads/engine/screen_facts.h"
#include "support/enum_names.h"

namespace duovex::ads::engine {

DUOVEX_ENUM(BannerPosition, Bottom, Top, Middle);

// Works out the frame of a standard banner, in screen pixels from the top left corner.
class BannerRectangle {
 public:
  explicit BannerRectangle(BannerPosition position = BannerPosition::Bottom,
                           const ScreenFacts& screen = {})
      : screen_(screen), position_(position) {}

  // Takes effect with the next calculation.
  void SetBannerPosition(BannerPosition position) { position_ = position; }
  void CalculateDimensions(BannerPosition position, bool use_safe_area_only);
  void CalculateDimensions(bool use_safe_area_only);

  // All 0 until the first calculation.
  int X() const { return x_; }
  int Y() const { return y_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int ScreenWidthInPoints() const { return screen_width_in_points_; }
  int ScreenHeightInPoints() const { return screen_height_in_points_; }

  std::string ToString() const;

 private:
  int CalculateY(bool use_safe_area_only) const;

  ScreenFacts screen_;
  BannerPosition position_;
  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
  int screen_width_in_points_ = 0;
  int screen_height_in_points_ = 0;
};

}  // namespace duovex::ads::engine
