/*
 * Checks the values of game records and throws at the first fault found, changing nothing. The
 * GameData overload drives the rest: the board's blocks, then the piece set with each of its
 * shapes, then the tray when there is one.
 */
#include "contracts/game/validation.h"

#include <bitset>
#include <cstdint>
#include <limits>

namespace duovex::contracts {
namespace {

void Require(bool condition, const char* fault) {
  if (!condition) throw InvalidRecord(fault);
}

bool OnBoard(int coordinate) { return coordinate >= 0 && coordinate < kGridSize; }

void ValidatePieceSet(const std::vector<PieceData>& pieces) {
  std::int64_t total_weight = 0;
  for (const PieceData& entry : pieces) {
    Validate(entry.piece);
    Require(entry.weight >= 0, "a piece has a negative weight");
    // Summed in 64 bits, since two weights of 2,000,000,000 already overflow an int. The total
    // must still fit one.
    total_weight += entry.weight;
  }
  // Single weights may be 0, but an empty set or one of zeros alone fails here.
  Require(total_weight > 0, "the piece set has nothing to draw");
  Require(total_weight <= std::numeric_limits<int>::max(), "the piece weights are too large");
}

}  // namespace

void Validate(const Shape& shape) {
  bool has_block = false;
  for (const auto& row : shape) {
    for (Type type : row) {
      Require(type == Type::Empty || IsBlockType(type), "a piece has an unknown kind of block");
      has_block |= type != Type::Empty;
    }
  }
  Require(has_block, "a piece has no blocks");
}

void Validate(const Batch& batch) {
  for (const auto& slot : batch) {
    // Empty slots are valid, even all of them.
    if (slot) Validate(*slot);
  }
}

void Validate(std::span<const InitialBlock> blocks) {
  std::bitset<kGridSize * kGridSize> filled;
  for (const InitialBlock& block : blocks) {
    Require(IsBlockType(block.type), "a cell has an unknown kind of block");
    Require(OnBoard(block.x) && OnBoard(block.y), "a cell is off the board");
    // Relies on the board check above: x = -1 in row 1 would otherwise count as the last cell of
    // row 0.
    const auto cell = static_cast<std::size_t>(block.y * kGridSize + block.x);
    Require(!filled[cell], "a cell is filled twice");
    filled[cell] = true;
  }
}

void Validate(const GameData& data) {
  Validate(data.initial_blocks);
  ValidatePieceSet(data.pieces);
  if (data.current_pieces) Validate(*data.current_pieces);
}

}  // namespace duovex::contracts
