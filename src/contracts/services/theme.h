#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/enum_names.h"

namespace duovex::contracts {

// The colour themes; EMPTY is no theme. The numbers are stored and the names are reported.
DUOVEX_ENUM(Theme, AUTUMN, BLACK, DAY, GARRAGE, ICE, NIGHT, PURPLE, SOFT, SUMMER, CHRISTMAS, COFFEE,
            WINTER, BABY, BEESHONEY, CANDY, DESERT, DRAGONS, FIREPLACE, FLOWERGARDENS, FOOTBALL,
            FOREST, HALLOWEEN, ICECREAM, KIDS, LOVE, MOVIES, MUSICNOTES, NEON, OFFICE, PINK, RACING,
            RETRO, SCHOOLBOARD, SPACE, TIMECLOCK, UNDERWATER, WESTERN, WOOD, KITCHEN, EMPTY);

inline constexpr int kThemeCount = static_cast<int>(Theme::EMPTY);

// The resource folder of the theme templates.
inline constexpr std::string_view kThemeFolderPath = "Themes/";

// The name of the theme's template, such as "Theme_Day"; nothing for EMPTY or an unknown number.
std::optional<std::string> TemplatePathOf(Theme theme);

}  // namespace duovex::contracts
