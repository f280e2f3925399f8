#pragma once

#include <functional>

#include "contracts/themes/theme_dictionary.h"
#include "engine/core/color.h"
#include "engine/graphics/visual.h"
#include "engine/ui/button.h"

// Keeps the decoration that the theme manager does not know of (captions, cards, rules) in step
// with the theme.
namespace duovex::screens {

using contracts::ThemeColor;

// A slot of the current theme.
engine::Color CurrentColor(ThemeColor slot);

// A colour that depends on the theme.
using Ink = std::function<engine::Color(const contracts::ThemeDictionary&)>;

Ink Slot(ThemeColor slot);
// The slot's colour with another alpha.
Ink Slot(ThemeColor slot, float alpha);
// Readable on that slot's colour: the theme's own icon colour where it can be.
Ink InkOn(ThemeColor surface);

// Colours the visual, or the button's face, whenever it appears and whenever the theme changes.
void Paint(engine::Visual& visual, Ink ink);
void Paint(engine::Button& button, ThemeColor up, ThemeColor down);

}  // namespace duovex::screens
