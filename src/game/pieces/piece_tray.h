#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/pieces/piece_generator.h"
#include "game/records/records.h"

namespace duovex::game {

class Board;
class GridVx;
class Piece;

// The three slots below the grid. It deals, turns and takes back the pieces, which are its
// children in the scene.
class PieceTray : public engine::Component {
 public:
  // Null for an empty slot.
  using Slots = std::array<Piece*, kTraySlots>;

  // The pieces of `current_pieces` are there at once, without sliding in.
  static PieceTray& NewPieceTray(const std::vector<PieceData>& pieces,
                                 const std::optional<Batch>& current_pieces, Board& board);
  PieceTray(const std::vector<PieceData>& pieces, Board& board);

  // The centre of every tray, in the world.
  static engine::Vec2 TrayPos();

  const std::vector<PieceData>& GetPieces() const { return generator_.Pieces(); }
  const Slots& GetCurrentPieceObjects() const { return slots_; }
  // The occupied slots only.
  std::vector<Piece*> GetPieceObj() const;
  Batch GetCurrentPieces() const;
  int GetPieceCount() const;
  bool IsAnyPieceHeld() const;
  bool HasAvailableMove(const GridVx& grid) const;

  // Each fills an empty tray: with the given shapes, with random ones, or with random ones that
  // each fit somewhere, as long as the piece set has any that do.
  void NewBatch(const Batch& shapes);
  void NewBatch();
  void NewPlayableBatch(const GridVx& grid);

  // A piece that goes to the trash is destroyed.
  void RemovePiece(Piece* piece, bool to_trash);
  // Trashes every piece.
  void Reset();

  // Turns all pieces a quarter clockwise, with the board's controls off meanwhile. Ignored during
  // a turn, while a piece is held, and for an empty tray.
  void RotatePieces();

  // Glides a piece from where it was dropped back to its slot. Any batch dealt since is cleared
  // out, and the rest of `before`, the tray before the move, comes back with it.
  void UndoTrayPiece(const Shape& shape, engine::Vec2 world_position, int index,
                     const Batch& before, std::function<void()> on_complete);

 private:
  engine::Object& AddPiece(const Shape& shape, int index);
  void FillCurrentPiece(const Shape& shape, int index);

  Board& board_;
  PieceGenerator generator_;
  Slots slots_{};
  bool can_rotate_ = true;
};

}  // namespace duovex::game
