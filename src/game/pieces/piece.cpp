/*
 * Builds a piece from its shape and carries it through a drag. Hold() opens the drag, and
 * Cancel(), Place() or RemoveFromPieceTray() ends it and turns the UI back on. Place() relies on
 * the candidate cells that a successful CheckAvailable() left in the blocks, so the piece must not
 * move between the two. The collider is on only while the piece is neither held nor in a finished
 * game.
 */
#include "game/pieces/piece.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/motion/tween.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/object.h"
#include "framework/events/ui_bridge.h"
#include "framework/util/util.h"
#include "game/blocks/block.h"
#include "game/board/board.h"
#include "game/grid/grid_block.h"
#include "game/grid/grid_vx.h"
#include "game/pieces/piece_rotate_icon_renderer.h"
#include "game/pieces/piece_tray.h"
#include "game/records/shapes.h"

namespace duovex::game {
namespace {

using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

// The share of the remaining way that a dragged piece covers, per second.
constexpr float kDragCoefficient = 25;
constexpr float kHoldSeconds = 0.2f;

// The UI is off while a piece is held.
void DisableUI(bool is_active) {
  // Here true turns the UI on and false turns it off, the reverse of what the event's name
  // suggests.
  framework::UIBridge::PublishEvent(framework::GameEvent::DisableUI, {{"isActive", is_active}});
}

// No part of a dragged piece goes above this.
float MaxBorderY() {
  return 0.75f * engine::Camera::Main().ScreenToWorld({0, engine::Screen::kHeight}).y;
}

}  // namespace

Piece& Piece::NewPiece(const Shape& shape, Board& board, PieceTray& tray, int index) {
  Piece& piece = tray.Owner().AddChild("Piece").Add<Piece>(shape, board, tray, index);
  // When the tray deals a piece, this is raised before the tray has stored, positioned or scaled
  // it.
  OnNewPieceCreated().emit(piece);
  return piece;
}

Piece::Piece(const Shape& shape, Board& board, PieceTray& tray, int index)
    : shape_(shape), board_(board), tray_(tray), index_(index) {}

support::Signal<Piece&>& Piece::OnNewPieceCreated() {
  return engine::Singleton<support::Signal<Piece&>>();
}

void Piece::Awake() {
  for (const auto [type, x, y] : BlocksOf(shape_)) {
    blocks_.push_back(&Block::NewBlock(type, Owner(), {}, x, y));
  }
  LayOutBlocks();
  // Even the smallest piece is as easy to grab as the largest.
  collider_ = &Owner().Add<engine::BoxCollider>(Vec2{SpanOf(kShapeSize), SpanOf(kShapeSize)});
  // Not left to the first frame: the update that deals this piece may also end the game.
  board_->GetMessageBus().Subscribe(Topic::GameOver, *this);
  board_->GetMessageBus().Subscribe(Topic::GameContinue, *this);
}

void Piece::OnDestroy() {
  // During teardown the board may go before its pieces, and then there is no bus to leave.
  if (!board_) return;
  board_->GetMessageBus().Unsubscribe(Topic::GameOver, *this);
  board_->GetMessageBus().Unsubscribe(Topic::GameContinue, *this);
}

void Piece::OnEvent(const Event& event) {
  // Only two topics are subscribed, so anything but GameOver is a GameContinue and makes the piece
  // grabbable again.
  game_over_ = event.topic == Topic::GameOver;
  RefreshCollider();
}

void Piece::RefreshCollider() { collider_->SetEnabled(!held_ && !game_over_); }

void Piece::ChangePieceData(const Shape& shape) {
  shape_ = shape;
  LayOutBlocks();
}

void Piece::LayOutBlocks() {
  const std::vector<InitialBlock> cells = BlocksOf(shape_);
  // The columns have to be searched, but the rows come sorted, so the first and last cells give
  // the top and bottom. Cells in columns 1 to 3 and rows 2 to 3 span 3 by 2, and the cell at (3,
  // 2) is laid out at index (2, 0).
  const auto [leftmost, rightmost] = std::ranges::minmax(cells, {}, &InitialBlock::x);
  const int top = cells.front().y;
  size_ = {SpanOf(rightmost.x - leftmost.x + 1), SpanOf(cells.back().y - top + 1)};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto [type, x, y] = cells[i];
    const Vec2 position = framework::Util::GetPositionForGridIndex(
        x - leftmost.x, y - top, -size_.x / 2, size_.y / 2, kCubeSize, kSpacing);
    // The blocks are reused and not replaced, so pointers from GetBlocks() outlast a turn. A shape
    // with more cells than the piece has blocks makes at() throw.
    blocks_.at(i)->ReuseBlock(type, position, x, y);
  }
}

void Piece::Hold() {
  DisableUI(false);
  held_ = true;
  // A slide or return still under way would go on pulling the piece against the drag.
  tween::Cancel(Owner());
  start_scale_ = Owner().LocalScale();
  // A piece that is still sliding in jumps to its slot.
  if (start_position_) Owner().SetPosition(*start_position_);
  start_position_ = Owner().Position();
  tween::Scale(Owner(), {1, 1}, kHoldSeconds).SetEase(Ease::OutBack);
  RefreshCollider();
  SetDrag(true);
}

void Piece::SetPosition(Vec2 pointer) {
  const float half_height = size_.y / 2;
  // Half the height is added because the origin is the centre. The middle of the bottom row so
  // ends up GetDragShift() above the pointer, however tall the piece is, unless the upper border
  // holds it down.
  const float lifted = pointer.y + Board::GetDragShift() + half_height - kCubeSize / 2;
  const Vec2 target{pointer.x, std::min(lifted, MaxBorderY() - half_height)};
  // At 60 frames a second the share is 25 / 60, about 0.42 of the remaining way. A frame of 0.04
  // seconds or more reaches the target at once.
  const float share = std::min(1.f, kDragCoefficient * engine::Time::DeltaTime());
  Owner().SetPosition(engine::Lerp(Owner().Position(), target, share));
}

void Piece::Cancel() {
  DisableUI(true);
  held_ = false;
  tween::Cancel(Owner());
  if (start_position_) tween::Move(Owner(), *start_position_, kHoldSeconds).SetEase(Ease::OutSine);
  // Set at once and not tweened, so a piece grabbed again on its way back still records its tray
  // scale in Hold().
  Owner().SetLocalScale(start_scale_);
  RefreshCollider();
  SetDrag(false);
}

bool Piece::CheckAvailable(const GridVx& grid) {
  const Block& first = *blocks_.front();
  // The cell under the first block decides for the whole piece. If that block is (1, 0) in the
  // shape and lies over cell (4, 5), the block at (2, 1) gets cell (5, 6).
  const GridBlock* anchor = grid.CellUnder(first.Owner().Position());
  if (!anchor || !grid.Fits(BlocksOf(shape_), anchor->GetX(), anchor->GetY())) return false;
  for (Block* block : blocks_) {
    block->SetParentCandidate(*grid.CellAt(anchor->GetX() + block->GetX() - first.GetX(),
                                           anchor->GetY() + block->GetY() - first.GetY()));
  }
  return true;
}

void Piece::Place() {
  DisableUI(true);
  for (Block* block : blocks_) block->LockPieceOnCandidate(/*user_placed=*/true);
  tray_.RemovePiece(this, /*to_trash=*/false);
  // Published once the blocks are locked and the slot is empty, so a subscriber that counts the
  // tray's pieces no longer finds this one.
  board_->GetMessageBus().Publish({Topic::BlocksPlace, this, BlocksPlaceData{blocks_}});
  Owner().Destroy();
}

void Piece::RemoveFromPieceTray() {
  DisableUI(true);
  tray_.RemovePiece(this, /*to_trash=*/true);
}

void Piece::SetDrag(bool is_dragging) {
  for (Block* block : blocks_) block->SetDrag(is_dragging);
  if (!rotate_icon_) return;
  engine::Object& icon = *rotate_icon_;
  // Drops a reappearance still pending from the last drag, which would show the icon in the middle
  // of the new one.
  tween::Cancel(icon);
  if (is_dragging) {
    icon.SetActive(false);
  } else {
    tween::DelayedCall(icon, kHoldSeconds, [&icon] { icon.SetActive(true); });
  }
}

void Piece::AddRotateIcon() {
  if (rotate_icon_) return;
  rotate_icon_ = Owner().AddChild("RotateIcon");
  rotate_icon_->Add<PieceRotateIconRenderer>();
}

void Piece::DestroyRotateIcon() {
  if (rotate_icon_) rotate_icon_->Destroy();
}

}  // namespace duovex::game
