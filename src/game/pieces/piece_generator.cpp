/*
 * Picks a shape by walking the set and taking each weight off a random draw until the rest falls
 * within an entry.
 */
#include "game/pieces/piece_generator.h"

#include <stdexcept>
#include <utility>

#include "engine/core/random.h"

namespace duovex::game {

PieceGenerator::PieceGenerator(std::vector<PieceData> pieces) : pieces_(std::move(pieces)) {
  for (const PieceData& entry : pieces_) total_weight_ += entry.weight;
}

const Shape& PieceGenerator::GeneratePiece() const {
  int draw = engine::Random::Range(0, total_weight_);
  for (const PieceData& entry : pieces_) {
    // With weights 2 and 3, a draw of 4 passes the first entry, becomes 2 and takes the second.
    if (draw < entry.weight) return entry.piece;
    draw -= entry.weight;
  }
  throw std::runtime_error("Weighted random screwed up.");
}

}  // namespace duovex::game
