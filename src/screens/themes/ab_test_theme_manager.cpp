/*
 * Toggles the theme between day and night and redraws three icons to match, reading the current
 * theme afresh each time.
 */
#include "screens/themes/ab_test_theme_manager.h"

#include "contracts/services/game_services.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/itheme_service.h"
#include "screens/panels/game_over_panel.h"
#include "screens/panels/main_menu_panel.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::Theme;

bool IsNight() { return GameServices::GetThemeService().GetCurrentTheme() == Theme::NIGHT; }

void UpdateIcons() {
  const GameOverPanel& game_over = GameOverPanel::Instance();
  for (engine::Image* icon : {game_over.theme_icon, MainMenuPanel::Instance().theme_icon,
                              game_over.game_over_theme_icon}) {
    ABTestThemeManager::UpdateABTestThemeIcon(*icon);
  }
}

}  // namespace

int ABTestThemeManager::ThemesEnabled() { return GameServices::GetGameConfig().GetInt("Themes"); }

void ABTestThemeManager::ThemeABTestSetup() {
  if (ThemesEnabled() == 0) UpdateIcons();
}

void ABTestThemeManager::OnABTestThemeClick() {
  // The switch must come first, because UpdateIcons chooses the pictures by the theme that is
  // current when it runs.
  GameServices::GetThemeService().SwitchTheme(IsNight() ? Theme::DAY : Theme::NIGHT);
  UpdateIcons();
}

void ABTestThemeManager::UpdateABTestThemeIcon(engine::Image& icon) {
  const MainMenuPanel& menu = MainMenuPanel::Instance();
  // Under any theme other than NIGHT the night icon shows, and a tap leads to NIGHT.
  icon.sprite = IsNight() ? menu.day_icon : menu.night_icon;
  // The two icons may differ in size, so the object follows the new sprite.
  icon.Owner().SetSize(icon.sprite.NaturalSize());
}

}  // namespace duovex::screens
