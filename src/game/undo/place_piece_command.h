#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "game/records/records.h"
#include "game/undo/icommand.h"
#include "support/json.h"

namespace duovex::game {

class Board;
class Piece;

// Which piece was placed, and where.
struct PlacedPieceData {
  std::vector<InitialBlock> placed_blocks;
  Shape piece_data{};
  // The slot that it came from.
  int index = 0;
  engine::Vec2 piece_world_position;
};

// The placing of a piece, with all that is needed to take it back, even in a later run of the app.
class PlacePieceCommand : public ICommand {
 public:
  // Takes the snapshot. The piece must have passed Board::IsPlacementAvailable.
  PlacePieceCommand(Piece& piece, Board& board);

  // A stored command, which can only be undone. Throws unless the JSON describes a possible move.
  explicit PlacePieceCommand(const support::JsonValue& json);
  support::JsonValue ToJson() const;

  void Execute() override;
  // Acts on the current board, which need not be the one that the piece was placed on.
  void Undo() override;

 private:
  void UpdatePlacedPieceData(const Piece& piece);

  engine::Handle<Piece> selected_piece_;
  engine::Handle<Board> board_;
  GameData game_snapshot_;
  // The balance before the move, and what the move itself added to it.
  int star_count_ = 0;
  int stars_earned_ = 0;
  PlacedPieceData placed_piece_;
};

}  // namespace duovex::game
