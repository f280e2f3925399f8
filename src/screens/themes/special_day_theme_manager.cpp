/*
 * Puts a special day's theme on and takes it off again, keeping the player's own theme in the
 * database meanwhile. ActivateTheme stores that theme and switches, OnThemeChanged updates it when
 * the player picks another during the day, and DeactivateTheme goes back to it. Start takes the
 * active theme from the cached configuration without switching.
 */
#include "screens/themes/special_day_theme_manager.h"

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/inet_config.h"
#include "contracts/services/itheme_service.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "support/format.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::Theme;

constexpr std::string_view kActiveSpecialTheme = "activeSpecialTheme";
constexpr std::string_view kThemeBeforeSpecialTheme = "themeBeforeSpecialTheme";

Theme CurrentTheme() { return GameServices::GetThemeService().GetCurrentTheme(); }

Theme Stored(std::string_view key, Theme fallback) {
  return Theme{GameServices::GetDB().GetInt(key, static_cast<int>(fallback))};
}

void Store(std::string_view key, Theme theme) {
  GameServices::GetDB().SetInt(key, static_cast<int>(theme), true);
}

}  // namespace

SpecialDayThemeManager& SpecialDayThemeManager::Instance() {
  return Find() ? *Find() : engine::Singleton<SpecialDayThemeManager>();
}

void SpecialDayThemeManager::Start() {
  theme_listener_ =
      GameServices::GetThemeService().AddListener(Guard([this] { OnThemeChanged(); }));
  const int cached = GameServices::GetNetConfig().GetInt(kSpecialDayTheme, kNone);
  if (cached == kNone) return;
  special_day_theme_ = Theme{cached};
  is_special_day_theme_activated_ = true;
}

void SpecialDayThemeManager::ActivateTheme(Theme theme) {
  if (!contracts::TemplatePathOf(theme)) {
    engine::Console::Log(
        support::Format("[SpecialDayThemeManager] Theme {0} is not exist in current theme enum",
                        static_cast<int>(theme)));
    return;
  }
  const Theme previous = Stored(kActiveSpecialTheme, Theme{kNone});
  if (theme == previous) return;

  // When one special day follows another, the theme on screen is not the player's own.
  if (!is_special_day_theme_activated_ || CurrentTheme() != previous) {
    // A player on DAY who gets special theme A and then B still has DAY stored, since the step
    // from A to B skips this.
    Store(kThemeBeforeSpecialTheme, CurrentTheme());
  }
  // Set before the switch: if the listener runs during it, OnThemeChanged must already know the
  // new theme as the special one, or it would store it as the player's own.
  special_day_theme_ = theme;
  is_special_day_theme_activated_ = true;
  GameServices::GetThemeService().SwitchTheme(theme);
  Store(kActiveSpecialTheme, theme);
}

void SpecialDayThemeManager::DeactivateTheme() {
  // A player who has already moved to another theme keeps it.
  if (CurrentTheme() == special_day_theme_) {
    GameServices::GetThemeService().SwitchTheme(Stored(kThemeBeforeSpecialTheme, Theme::DAY));
  }
  special_day_theme_ = Theme::EMPTY;
  is_special_day_theme_activated_ = false;
}

void SpecialDayThemeManager::OnThemeChanged() const {
  if (is_special_day_theme_activated_ && CurrentTheme() != special_day_theme_) {
    Store(kThemeBeforeSpecialTheme, CurrentTheme());
  }
}

}  // namespace duovex::screens
