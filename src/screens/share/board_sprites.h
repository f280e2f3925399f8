#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"

// The parts of the off-screen boards that the picture and the replay are drawn from.
namespace duovex::screens {

// Of the distance between two cells.
inline constexpr float kSquareScale = 0.9f;

// A block or an empty cell, one unit to a column and rows growing downward, named "<prefix>_3x7".
engine::Object& AddSquare(engine::Object& grid, const std::string& prefix, int x, int y,
                          engine::Sprite sprite);

// Fills the grid with the current theme's empty cells.
void AddEmptyCells(engine::Object& grid);

}  // namespace duovex::screens
