#pragma once

#include <vector>

#include "game/records/records.h"

namespace duovex::game {

// The blocks of a shape with their column and row in it, top row first, left to right.
std::vector<InitialBlock> BlocksOf(const Shape& shape);

// A quarter turn clockwise, and a quarter turn the other way.
Shape RotatePiece(const Shape& shape);
Shape RotatePieceAnticlockwise(const Shape& shape);

}  // namespace duovex::game
