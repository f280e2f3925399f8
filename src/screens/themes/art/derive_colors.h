#pragma once

#include "contracts/themes/theme_color.h"
#include "screens/themes/art/theme_design.h"

namespace duovex::screens {

// Fills every slot from the palette. A colour that would be hard to read where it is used is
// darkened or lightened until it is not.
contracts::ThemeColors DeriveColors(const ThemePalette& palette);

}  // namespace duovex::screens
