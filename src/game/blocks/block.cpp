/*
 * Carries a block from its piece into a grid cell and out again. SetParentCandidate must name a
 * cell before LockPieceOnCandidate, which makes it the block's own; Hit, Kill and the events they
 * publish all reach the bus through that cell. The looks are left to the renderer that Awake
 * creates.
 */
#include "game/blocks/block.h"

#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "game/grid/grid_block.h"
#include "game/grid/grid_vx.h"

namespace duovex::game {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kWaveCellsPerSecond = 30;

}  // namespace

Block& Block::NewBlock(Type type, engine::Object& parent, engine::Vec2 local_position, int x,
                       int y) {
  engine::Object& object = parent.AddChild("Block");
  object.SetLocalPosition(local_position);
  return object.Add<Block>(type, x, y);
}

void Block::Awake() { renderer_.emplace(Owner(), type_).SetSortingOrder(GetSortingIndex()); }

void Block::ReuseBlock(Type type, engine::Vec2 local_position, int x, int y) {
  Owner().SetLocalPosition(local_position);
  Owner().SetUniformScale(1);
  type_ = type;
  SetPositionInParent(x, y);
}

void Block::SetPositionInParent(int x, int y) {
  x_ = x;
  y_ = y;
}

void Block::SetDrag(bool is_dragging) { renderer_->SetDrag(is_dragging, GetSortingIndex()); }

void Block::LockPieceOnCandidate(bool user_placed) {
  cell_ = candidate_;
  cell_->AddBlock(*this);
  Owner().SetParent(&cell_->Owner(), /*keep_world_transform=*/user_placed);
  Owner().SetLocalRotation(0);
  // SetDrag cancels the tweens on this object, so it has to come before the slide starts.
  if (user_placed) {
    SetDrag(false);
    engine::tween::MoveLocal(Owner(), {}, kSlideSeconds).SetEase(engine::Ease::OutExpo);
    PublishEvent(Topic::BlockPlace);
  } else {
    Owner().SetLocalPosition({});
    renderer_->SetSortingOrder(GetSortingIndex());
  }
  // Comes last because SetDrag(false) turns the stroke on.
  renderer_->SetStroke(false);
}

void Block::Hit() {
  PublishEvent(Topic::BlockHit);
  Kill();
}

void Block::Kill() {
  // The cell lets go of the block first, but cell_ stays set, since the event and the delay below
  // still need it.
  cell_->RemoveBlock(*this);
  PublishEvent(Topic::BlockKill);
  renderer_->DetachAndKill(GetDelay());
}

// Seconds until the wave arrives: a distance of 6 gives 6 / 30 = 0.2.
float Block::GetDelay() const { return cell_->GetDistanceToEvent() / kWaveCellsPerSecond; }

void Block::PublishEvent(Topic topic) { cell_->GetGrid().GetMessageBus().Publish({topic, this}); }

}  // namespace duovex::game
