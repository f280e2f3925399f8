#pragma once

#include "engine/ui/image.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::screens {

// With the game configuration's "Themes" switch off, the theme buttons toggle between day and night
// instead of opening the browser, and show the theme that a tap would bring.
class ABTestThemeManager : public SceneSingleton<ABTestThemeManager> {
 public:
  // Non-zero when the buttons open the browser.
  static int ThemesEnabled();

  static void ThemeABTestSetup();
  static void OnABTestThemeClick();
  static void UpdateABTestThemeIcon(engine::Image& icon);
};

}  // namespace duovex::screens
