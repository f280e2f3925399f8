#pragma once

#include "ads/engine/screen_facts.h"
#include "engine/core/device.h"
#include "engine/core/math.h"
#include "engine/core/singleton.h"

namespace duovex::ads::engine::debug {

// The display as the debug menu reads it. The virtual phone never turns and has no notch, so only
// a test changes it.
struct Display {
  using Screen = duovex::engine::Screen;

  static Display& Current() { return duovex::engine::Singleton<Display>(); }

  bool IsLandscape() const { return size.x > size.y; }
  ScreenFacts Facts() const {
    return {.width = static_cast<int>(size.x),
            .height = static_cast<int>(size.y),
            .dpi = dpi,
            .safe_area_top = size.y - safe_area.Max().y,
            .safe_area_height = safe_area.height};
  }

  duovex::engine::Vec2 size = Screen::kSize;
  float dpi = Screen::kDpi;
  duovex::engine::Rect safe_area = Screen::kSafeArea;
};

}  // namespace duovex::ads::engine::debug
