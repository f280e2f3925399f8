#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::screens {

// Pushes the current theme's colours and sprites onto the panels, the background and the camera.
class ThemeManager : public SceneSingleton<ThemeManager> {
 public:
  // Every panel must have woken. Applying a theme twice is harmless.
  void UpdateColorTheme();

  static engine::Color getPopupBgColor();

  // The pause menu's theme button, as of the last UpdateColorTheme.
  static engine::Color pauseMenuThemeButtonUpColor();
  static engine::Color pauseMenuThemeButtonDownColor();

  // Whitens the button's image and colours it through its tints. The selected tint stays, and so
  // does the disabled one unless it is given.
  static void setButtonColor(engine::Button& button, engine::Color up, engine::Color down,
                             std::optional<engine::Color> disabled = std::nullopt);

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Camera> camera_;
};

}  // namespace duovex::screens
