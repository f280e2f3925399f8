#pragma once

#include <vector>

#include "game/records/records.h"

namespace duovex::game {

// Draws shapes from a piece set, each in proportion to its weight.
class PieceGenerator {
 public:
  explicit PieceGenerator(std::vector<PieceData> pieces);

  const std::vector<PieceData>& Pieces() const { return pieces_; }
  bool CanDraw() const { return total_weight_ > 0; }

  // Throws std::runtime_error unless CanDraw().
  const Shape& GeneratePiece() const;

 private:
  std::vector<PieceData> pieces_;
  int total_weight_ = 0;
};

}  // namespace duovex::game
