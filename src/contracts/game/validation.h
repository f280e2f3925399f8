#pragma once

#include <span>
#include <stdexcept>

#include "contracts/game/game_data.h"

// Checks for records that come from storage. Each throws InvalidRecord, which names the fault.
namespace duovex::contracts {

class InvalidRecord : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Known kinds only, and at least one block.
void Validate(const Shape& shape);
void Validate(const Batch& batch);

// Known kinds on the board, no cell twice.
void Validate(std::span<const InitialBlock> blocks);

// All of the above, and a piece set that can be drawn from.
void Validate(const GameData& data);

}  // namespace duovex::contracts
