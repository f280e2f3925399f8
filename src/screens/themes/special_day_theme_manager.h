#pragma once

#include <string_view>

#include "contracts/services/theme.h"
#include "screens/manager/scene_singleton.h"
#include "screens/remote/start_order.h"
#include "support/signal.h"

namespace duovex::screens {

// Switches to the theme that the remote configuration names for a special day, and gives the player
// their own theme back when the day ends.
class SpecialDayThemeManager : public SceneSingleton<SpecialDayThemeManager> {
 public:
  // The remote key, and its value while there is no special day.
  static constexpr std::string_view kSpecialDayTheme = "specialDayTheme";
  static constexpr int kNone = -1;

  // Without one in the scene, a manager that has no active theme.
  static SpecialDayThemeManager& Instance();

  // Never switches to the same theme twice running, so the player can leave it.
  void ActivateTheme(contracts::Theme theme);
  void DeactivateTheme();

  bool IsSpecialThemeActive() const { return is_special_day_theme_activated_; }
  contracts::Theme GetActiveTheme() const { return special_day_theme_; }

 protected:
  void Start() override;
  int StartOrder() const override { return kSpecialDayStartOrder; }

 private:
  void OnThemeChanged() const;

  bool is_special_day_theme_activated_ = false;
  contracts::Theme special_day_theme_ = contracts::Theme::EMPTY;
  support::ScopedConnection theme_listener_;
};

}  // namespace duovex::screens
