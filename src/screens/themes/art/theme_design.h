#pragma once

#include <array>
#include <string>

#include "contracts/services/theme.h"
#include "engine/core/color.h"

namespace duovex::screens {

// The few colours from which all of a theme's slots are derived.
struct ThemePalette {
  engine::Color background;
  // An empty cell of the board.
  engine::Color cell;
  // The cup, the best score and icons that lie on the background.
  engine::Color ink;
  // These four carry white icons: play and restart, cards, sound and share, home and close.
  engine::Color play;
  engine::Color panel;
  engine::Color warm;
  engine::Color alert;
  engine::Color star;
};

struct BlockDesign {
  // A drawing in "themes/blocks/", and the motif that some of them show.
  std::string style;
  std::string emblem;
  // The corner radius of blocks and cells, which are 96 units wide.
  int corner = 0;
  // In the order of the block types.
  std::array<engine::Color, 9> colors;
};

// What a theme's file in "themes/" says.
struct ThemeDesign {
  // Throws when the file is missing or malformed.
  static ThemeDesign Load(contracts::Theme theme);

  std::string title;
  ThemePalette palette;
  BlockDesign blocks;
  // Drawings in "themes/tiles/" and "themes/scenes/"; empty for none.
  std::string tile;
  std::string scene;
};

}  // namespace duovex::screens
