#pragma once

#include "contracts/game/game_data.h"

// The shared game records are the game's own vocabulary, so here they go without a prefix.
namespace duovex::game {

using contracts::Batch;
using contracts::GameData;
using contracts::InitialBlock;
using contracts::kGridSize;
using contracts::kShapeSize;
using contracts::kTraySlots;
using contracts::PieceData;
using contracts::Shape;
using contracts::Type;

}  // namespace duovex::game
