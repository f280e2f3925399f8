#pragma once

#include "contracts/game/type.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "screens/themes/art/theme_design.h"

// The pictures of a theme, drawn from its design.
namespace duovex::screens {

engine::Sprite BlockSprite(const ThemeDesign& design, contracts::Type type);
engine::Sprite CellSprite(const ThemeDesign& design);
engine::Sprite OutlineSprite(const ThemeDesign& design);

// Empty for a theme without one.
engine::Sprite SceneSprite(const ThemeDesign& design);
engine::Sprite TileSprite(const ThemeDesign& design);

// The theme in miniature, shaped like the screen: its background with a small board on it.
engine::Sprite PreviewSprite(const ThemeDesign& design);

}  // namespace duovex::screens
