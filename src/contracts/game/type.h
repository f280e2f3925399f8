#pragma once

#include <cstdint>

namespace duovex::contracts {

// The kind of a block: one for each family of pieces, and the key of its sprite in a theme.
// Saved games hold these numbers, so they never change.
enum class Type : std::int32_t {
  Empty = 0,
  Piece_4x1 = 1,
  Piece_ShortCorner = 2,
  Piece_2x1 = 3,
  Piece_2x2 = 4,
  Piece_3x3 = 5,
  Piece_5x1 = 6,
  Piece_LongCorner = 7,
  Piece_1x1 = 8,
  Piece_3x1 = 9,
};

// True for the nine kinds that a block can have.
constexpr bool IsBlockType(Type type) { return type >= Type::Piece_4x1 && type <= Type::Piece_3x1; }

}  // namespace duovex::contracts
