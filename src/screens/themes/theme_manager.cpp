/*
 * Copies the current theme's colours and sprites onto the panels, the camera, the background
 * images and the logos. The theme is looked up in the theme service at each call, so a change
 * shows only once UpdateColorTheme runs again. That method also stores two button colours in an
 * engine singleton, from which the static getters read them without asking the service.
 */
#include "screens/themes/theme_manager.h"

#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "contracts/themes/theme_dictionary.h"
#include "engine/core/singleton.h"
#include "engine/ui/image.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/background_manager.h"
#include "screens/panels/main_menu_panel.h"
#include "screens/themes/panel_colors.h"

namespace duovex::screens {
namespace {

using contracts::ThemeColor;
using contracts::ThemeDictionary;

struct ThemeButtonColors {
  engine::Color up;
  engine::Color down;
};

const ThemeDictionary& CurrentDictionary() {
  return contracts::GameServices::GetThemeService().GetCurrentDictionary();
}

// A null image is skipped. An empty sprite switches the image off, so the last theme's picture
// does not linger, and a later theme that has a sprite switches it on again.
void ShowOrDisable(engine::Image* image, const engine::Sprite& sprite) {
  if (!image) return;
  image->sprite = sprite;
  image->SetEnabled(static_cast<bool>(sprite));
}

// An empty logo leaves both images as they are, unlike ShowOrDisable.
void SetLogos(const engine::Sprite& logo) {
  if (!logo) return;
  for (engine::Image* image : {MainMenuPanel::Instance().logo, UIManager::Instance().logo}) {
    if (image) image->sprite = logo;
  }
}

}  // namespace

// UpdateColorTheme draws on the camera found here, so it must not run before this.
void ThemeManager::Awake() {
  SceneSingleton::Awake();
  camera_ = engine::Camera::Main();
}

void ThemeManager::UpdateColorTheme() {
  const ThemeDictionary& theme = CurrentDictionary();
  engine::Singleton<ThemeButtonColors>() = {theme.Color(ThemeColor::pauseMenuThemeButtonUpColor),
                                            theme.Color(ThemeColor::pauseMenuThemeButtonDownColor)};
  ColorPanels(theme.colors);
  camera_->background = theme.Color(ThemeColor::mainBgColor);
  ShowOrDisable(BackgroundManager::Instance().background, theme.background_image_sprite);
  ShowOrDisable(BackgroundManager::Instance().tile, theme.background_tile_sprite);
  SetLogos(theme.logo);
}

engine::Color ThemeManager::getPopupBgColor() {
  return CurrentDictionary().Color(ThemeColor::popupPanelBgColor);
}

engine::Color ThemeManager::pauseMenuThemeButtonUpColor() {
  return engine::Singleton<ThemeButtonColors>().up;
}

engine::Color ThemeManager::pauseMenuThemeButtonDownColor() {
  return engine::Singleton<ThemeButtonColors>().down;
}

void ThemeManager::setButtonColor(engine::Button& button, engine::Color up, engine::Color down,
                                  std::optional<engine::Color> disabled) {
  button.Background().color = engine::kWhite;
  button.tints.normal = up;
  // Hovering keeps the resting colour.
  button.tints.hovered = up;
  button.tints.pressed = down;
  if (disabled) button.tints.disabled = *disabled;
}

}  // namespace duovex::screens
