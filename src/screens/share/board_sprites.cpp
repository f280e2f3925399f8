/*
 * Builds board squares as child objects of a grid, each with a sprite renderer, and can lay out a
 * full board of empty cells.
 */
#include "screens/share/board_sprites.h"

#include <utility>

#include <fmt/format.h>

#include "contracts/game/game_data.h"
#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "engine/graphics/sprite_renderer.h"

namespace duovex::screens {

engine::Object& AddSquare(engine::Object& grid, const std::string& prefix, int x, int y,
                          engine::Sprite sprite) {
  engine::Object& square = grid.AddChild(fmt::format("{}_{}x{}", prefix, x, y));
  // Rows count downward while the scene's y axis points up, hence the minus: column 3, row 7 lands
  // at (3, -7).
  square.SetLocalPosition({static_cast<float>(x), -static_cast<float>(y)});
  square.SetUniformScale(kSquareScale);
  square.Add<engine::SpriteRenderer>(std::move(sprite));
  return square;
}

void AddEmptyCells(engine::Object& grid) {
  const engine::Sprite cell = contracts::GameServices::GetThemeService().GetBaseSprite();
  for (int y = 0; y < contracts::kGridSize; ++y) {
    // The grid's own name serves as the prefix of its empty cells.
    for (int x = 0; x < contracts::kGridSize; ++x) AddSquare(grid, grid.Name(), x, y, cell);
  }
}

}  // namespace duovex::screens
