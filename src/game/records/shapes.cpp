/*
 * Lists the filled cells of a shape and builds quarter-turned copies from that list, leaving the
 * argument unchanged.
 */
#include "game/records/shapes.h"

namespace duovex::game {

std::vector<InitialBlock> BlocksOf(const Shape& shape) {
  std::vector<InitialBlock> blocks;
  for (int y = 0; y < kShapeSize; ++y) {
    for (int x = 0; x < kShapeSize; ++x) {
      if (shape[y][x] != Type::Empty) blocks.push_back({shape[y][x], x, y});
    }
  }
  return blocks;
}

Shape RotatePiece(const Shape& shape) {
  Shape turned{};
  // The whole grid turns, so the top left cell (0, 0) lands in row 0, last column.
  for (const auto [type, x, y] : BlocksOf(shape)) turned[x][kShapeSize - 1 - y] = type;
  return turned;
}

Shape RotatePieceAnticlockwise(const Shape& shape) {
  Shape turned{};
  for (const auto [type, x, y] : BlocksOf(shape)) turned[kShapeSize - 1 - x][y] = type;
  return turned;
}

}  // namespace duovex::game
