/*
 * Gathers the theme components and the remote configuration component on one new child of the
 * canvas, so all five share a single owner object and are attached in the order of the calls.
 */
#include "screens/layout/theme_parts.h"
#include "screens/remote/net_config_manager.h"
#include "screens/themes/ab_test_theme_manager.h"
#include "screens/themes/limited_time_theme_manager.h"
#include "screens/themes/special_day_theme_manager.h"
#include "screens/themes/theme_manager.h"

namespace duovex::screens {

void BuildThemeManagers(engine::Object& canvas) {
  engine::Object& managers = canvas.AddChild("ThemeManagers");
  managers.Add<ThemeManager>();
  managers.Add<ABTestThemeManager>();
  managers.Add<LimitedTimeThemeManager>();
  managers.Add<SpecialDayThemeManager>();
  managers.Add<NetConfigManager>();
}

}  // namespace duovex::screens
