#pragma once

#include <array>
#include <string>

#include "contracts/game/type.h"
#include "contracts/themes/theme_color.h"
#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace duovex::contracts {

// One theme's colours, sprites and canvases. Each template under "Themes/" carries one on its root:
//   engine::Templates::Instantiate("Themes/Theme_Day")->Get<ThemeDictionary>()
// The theme service destroys it at the next switch, so never keep a reference.
class ThemeDictionary : public engine::Component {
 public:
  engine::Color Color(ThemeColor slot) const { return colors[slot]; }

  // Both throw std::out_of_range for a type that no block has.
  engine::Sprite GetSprite(Type type) const;
  void SetSprite(Type type, engine::Sprite sprite);

  engine::Sprite GetBaseSprite() const { return grid_base; }

  ThemeColors colors;

  // The white outline of a block in the tray, to be tinted with StrokeColor.
  engine::Sprite block_stroke;
  // An empty cell, in its own colour.
  engine::Sprite grid_base;

  // Each may be empty. The image covers the screen and is drawn over the repeated tile.
  engine::Sprite background_image_sprite;
  engine::Sprite background_tile_sprite;
  engine::Sprite logo;

  // Paths of canvas templates.
  std::string background_prefab;
  std::string gif_canvas_prefab = "UI/Prefabs/GIFCanvas";
  std::string screenshot_canvas_prefab = "UI/Prefabs/ScreenshotCanvas";

 private:
  std::array<engine::Sprite, 9> blocks_;
};

}  // namespace duovex::contracts
