#pragma once

#include "contracts/themes/theme_color.h"

namespace duovex::screens {

// Gives each element of the panels the colour of its slot. Elements that a layout leaves out are
// skipped.
void ColorPanels(const contracts::ThemeColors& colors);

// The colour of the icons on the power-up buttons, whose faces have the cup's colour.
engine::Color PowerUpIconColor(const contracts::ThemeColors& colors);

}  // namespace duovex::screens
