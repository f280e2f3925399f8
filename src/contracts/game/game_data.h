#pragma once

#include <array>
#include <optional>
#include <vector>

#include "contracts/game/type.h"

// The records that describe a game in progress. Their JSON form is in game_data_json.h, and the
// checks for records that come from storage are in validation.h.
namespace duovex::contracts {

inline constexpr int kGridSize = 10;
inline constexpr int kShapeSize = 5;
inline constexpr int kTraySlots = 3;

// The pattern of a piece as [row][column], row 0 at the top; Empty where it has no block.
using Shape = std::array<std::array<Type, kShapeSize>, kShapeSize>;

// The tray's slots from left to right; an empty slot has no shape.
using Batch = std::array<std::optional<Shape>, kTraySlots>;

// One filled cell of the board, counted from the top left corner.
struct InitialBlock {
  Type type = Type::Empty;
  int x = 0;
  int y = 0;

  bool operator==(const InitialBlock&) const = default;
};

// One entry of the piece set, drawn in proportion to its weight.
struct PieceData {
  Shape piece{};
  int weight = 0;

  bool operator==(const PieceData&) const = default;
};

// A whole game: what is saved, resumed, kept for undo and drawn in the board picture.
struct GameData {
  std::vector<InitialBlock> initial_blocks;
  std::vector<PieceData> pieces;
  // Absent in a fresh game. Three empty slots are a resumed game that is due a new batch.
  std::optional<Batch> current_pieces;
  int starting_score = 0;
  bool used_rv_continue = false;

  bool operator==(const GameData&) const = default;
};

}  // namespace duovex::contracts
