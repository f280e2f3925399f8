#pragma once

#include "engine/scene/component.h"
#include "support/signal.h"

namespace duovex::game {

class Board;
class Piece;

// Turns the pointer into picking up, dragging and dropping pieces. It exists only while the
// board's controls are on, and may be removed from within its own step.
class Controller : public engine::Component {
 public:
  explicit Controller(Board& board) : board_(board) {}

  // Sends a held piece back to its slot.
  void DropPieceIfHolding();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool /*paused*/) override { DropPieceIfHolding(); }

 private:
  void Pick(engine::Object* hit);
  void Drop(Piece& piece);
  // True when the trash took the piece.
  bool CheckPointerOnTrash(Piece& piece);

  Board& board_;
  engine::Handle<Piece> holding_;
  bool piece_in_trash_ = false;
  support::Connections listeners_;
};

}  // namespace duovex::game
