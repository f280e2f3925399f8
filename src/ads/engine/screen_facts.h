#pragma once

#include <cmath>

#include "engine/core/device.h"

namespace duovex::ads::engine {

// The screen as ads see it: pixels from the top left corner. By default, this device's.
struct ScreenFacts {
  using Screen = duovex::engine::Screen;

  // A screen that does not know its density counts as 96 dpi.
  float DiagonalInches() const {
    return std::sqrt(static_cast<float>(width * width + height * height)) / (dpi == 0 ? 96 : dpi);
  }
  bool IsTablet() const { return DiagonalInches() > 6.0f; }

  int width = Screen::kWidth;
  int height = Screen::kHeight;
  float dpi = Screen::kDpi;
  float safe_area_top = Screen::kHeight - Screen::kSafeArea.Max().y;
  float safe_area_height = Screen::kSafeArea.height;
};

}  // namespace duovex::ads::engine
