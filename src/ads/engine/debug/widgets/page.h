#pragma once

#include <functional>
#include <string>

#include "engine/core/singleton.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

// The measures and building blocks that the debug menu's pages share.
namespace duovex::ads::engine::debug {

// In here, plain `engine` is the ad engine.
namespace ui = duovex::engine;

inline constexpr float kMargin = 40;
inline constexpr float kPageWidth = 1000;
inline constexpr float kControlHeight = 120;
// Kept free of controls at the top and the bottom of the screen.
inline constexpr float kBannerRoom = 150;

// The menu lies under the ads. Its messages lie over a banner, but under a full-screen ad.
inline constexpr int kMenuSortOrder = 10;
inline constexpr int kDialogSortOrder = 700;
inline constexpr int kToastSortOrder = 710;

// A strip that begins `top` below its parent's upper edge.
constexpr ui::Placement Row(float top, float height, float width = kPageWidth) {
  return ui::At(ui::kTop, {0, -top}, {width, height});
}

// Fills the parent's width, less a margin, between `top` and `bottom` from its edges.
constexpr ui::Placement Band(float top, float bottom, float margin = 0) {
  return {{{0, 0}, {1, 1}, ui::kMiddle}, {0, (bottom - top) / 2}, {-2 * margin, -top - bottom}};
}

// A hidden page that covers its parent.
ui::Object& AddPage(ui::Object& parent, std::string name);
ui::Text& AddHeading(ui::Object& page, std::string text);
ui::Object& AddCard(ui::Object& parent, std::string name, const ui::Placement& placement);
ui::Button& AddIconButton(ui::Object& parent, std::string name, const ui::Placement& placement,
                          const std::string& icon, ui::Color color);

// Two buttons side by side, across a card or a page.
struct PairedButton {
  std::string name;
  std::string label;
  std::function<void()> on_click;
};
void AddButtonPair(ui::Object& parent, const ui::Placement& placement, const PairedButton& left,
                   const PairedButton& right);

// The T that was found before or, once that is gone, the first on an active object.
template <class T>
T* CachedComponent() {
  auto& cached = ui::Singleton<ui::Handle<T>>();
  if (!cached) cached = ui::Scene::FindComponent<T>();
  return cached.Get();
}

}  // namespace duovex::ads::engine::debug
