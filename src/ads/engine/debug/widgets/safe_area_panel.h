#pragma once

#include "ads/engine/debug/display.h"
#include "ads/engine/debug/widgets/page.h"
#include "engine/core/console.h"

namespace duovex::ads::engine::debug {

// Keeps its object, a child of a canvas, on the part of the screen that nothing cuts into.
class SafeAreaPanel : public ui::Component {
 protected:
  void Awake() override {
    if (Owner().GetInParents<ui::Canvas>()) return Update();
    ui::Console::LogError("Cannot apply the safe area: " + Owner().Name() + " is not on a canvas.");
    Owner().Destroy();
  }

  void Update() override {
    const Display& display = Display::Current();
    if (display.safe_area == last_safe_area_) return;
    last_safe_area_ = display.safe_area;
    const auto share = [&](ui::Vec2 p) {
      return ui::Vec2{p.x / display.size.x, p.y / display.size.y};
    };
    Owner().SetAnchors({share(last_safe_area_.Min()), share(last_safe_area_.Max())});
  }

 private:
  ui::Rect last_safe_area_;
};

}  // namespace duovex::ads::engine::debug
