#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/bus/message_bus.h"
#include "game/records/records.h"
#include "support/signal.h"

namespace duovex::engine {
class BoxCollider;
}

namespace duovex::game {

class Board;
class GridVx;
class PieceTray;

// A piece of the tray, with its blocks centred on its origin. It waits in its slot, follows the
// pointer while held, and ends by handing its blocks to the grid.
class Piece : public engine::Component, public Subscriber {
 public:
  static Piece& NewPiece(const Shape& shape, Board& board, PieceTray& tray, int index);
  Piece(const Shape& shape, Board& board, PieceTray& tray, int index);

  // Raised for every piece of every board.
  static support::Signal<Piece&>& OnNewPieceCreated();

  const Shape& GetPieceData() const { return shape_; }
  // Top row first, left to right.
  const std::vector<Block*>& GetBlocks() const { return blocks_; }
  int PieceIndex() const { return index_; }
  // At full size, in world units.
  float GetWidth() const { return size_.x; }
  float GetHeight() const { return size_.y; }
  bool IsHeld() const { return held_; }

  // Rearranges the blocks. The new shape must have as many, as a turned one does.
  void ChangePieceData(const Shape& shape);
  // Where a cancelled drag returns to. Without one, that is where the piece is first picked up.
  void SetStartPos(engine::Vec2 position) { start_position_ = position; }

  void Hold();
  // One frame's movement towards a spot above the pointer, where the finger does not hide it.
  void SetPosition(engine::Vec2 pointer);
  void Cancel();
  // Whether the piece fits where it is now. If so, Place() will put it there.
  bool CheckAvailable(const GridVx& grid);
  void Place();
  void RemoveFromPieceTray();

  void SetDrag(bool is_dragging);

  void AddRotateIcon();
  void DestroyRotateIcon();

  void OnEvent(const Event& event) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LayOutBlocks();
  void RefreshCollider();

  Shape shape_;
  engine::Handle<Board> board_;
  PieceTray& tray_;
  int index_;
  std::vector<Block*> blocks_;
  engine::Vec2 size_;
  engine::BoxCollider* collider_ = nullptr;
  std::optional<engine::Vec2> start_position_;
  engine::Vec2 start_scale_;
  bool held_ = false;
  bool game_over_ = false;
  engine::Handle<engine::Object> rotate_icon_;
};

}  // namespace duovex::game
