#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/blocks/block_renderer.h"
#include "game/bus/event.h"
#include "game/records/records.h"

namespace duovex::game {

// One square: first part of a piece, then locked into a cell, until a line clear kills it.
class Block : public engine::Component {
 public:
  static Block& NewBlock(Type type, engine::Object& parent, engine::Vec2 local_position, int x,
                         int y);
  Block(Type type, int x, int y) : type_(type), x_(x), y_(y) {}

  // Moves the block within its piece. The sprite stays, since a piece is all of one kind.
  void ReuseBlock(Type type, engine::Vec2 local_position, int x, int y);

  // The column and row: in the piece's shape at first, on the grid once locked.
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  void SetPositionInParent(int x, int y);
  Type GetBlockType() const { return type_; }
  GridBlock* GetGridBlock() const { return cell_; }
  int GetSortingIndex() const { return x_ + y_; }

  void SetDrag(bool is_dragging);

  // The cell that LockPieceOnCandidate will use.
  void SetParentCandidate(GridBlock& cell) { candidate_ = &cell; }
  // The player's blocks slide into place and say so; any other is simply there.
  void LockPieceOnCandidate(bool user_placed);

  // Only for a locked block.
  void Hit();
  void Kill();

 protected:
  void Awake() override;

 private:
  float GetDelay() const;
  void PublishEvent(Topic topic);

  Type type_;
  int x_;
  int y_;
  GridBlock* cell_ = nullptr;
  GridBlock* candidate_ = nullptr;
  std::optional<BlockRenderer> renderer_;
};

}  // namespace duovex::game
