/*
 * Deals pieces into the slots and takes them back, keeping the slot array in step with each
 * piece's index. New batches, restored games and undone moves all go through AddPiece(), which
 * overwrites the slot, so it has to be empty first. RemovePiece() is the way out and announces the
 * removal on the board's bus. A turn only rotates the objects at first, and the shapes themselves
 * are replaced when it ends.
 */
#include "game/pieces/piece_tray.h"

#include <algorithm>
#include <utility>

#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "game/board/board.h"
#include "game/grid/grid_vx.h"
#include "game/pieces/piece.h"
#include "game/records/shapes.h"

namespace duovex::game {
namespace {

using contracts::Effect;
using contracts::GameServices;
using engine::Vec2;
namespace tween = engine::tween;

// The tray is as wide as the board and holds three pieces of five blocks, with a block between.
constexpr float kTrayWidth = Board::GetCameraSize();
constexpr float kCubeScale = kTrayWidth / 17;

constexpr float kSlideInDistance = 10;
constexpr float kTurnSeconds = 0.36f;
constexpr float kReturnSeconds = 0.3f;

constexpr Vec2 SlotPosition(int index) {
  // Measured in blocks from the left edge, the centres lie at 2.5, 8.5 and 14.5 of the 17: half a
  // piece, then steps of five blocks and a gap. The middle slot is therefore at x = 0.
  return {-kTrayWidth / 2 + (6.f * static_cast<float>(index) + 2.5f) * kCubeScale, 0};
}

Batch Draw(const PieceGenerator& generator) {
  Batch batch;
  for (auto& slot : batch) slot = generator.GeneratePiece();
  return batch;
}

}  // namespace

PieceTray& PieceTray::NewPieceTray(const std::vector<PieceData>& pieces,
                                   const std::optional<Batch>& current_pieces, Board& board) {
  PieceTray& tray = board.Owner().AddChild("Piece Tray").Add<PieceTray>(pieces, board);
  tray.Owner().SetPosition(TrayPos());
  // Without saved pieces the tray starts empty and nothing is dealt here. Saved ones keep their
  // slots, so a gap stays a gap.
  const Batch saved = current_pieces.value_or(Batch());
  for (int index = 0; index < kTraySlots; ++index) {
    if (saved[index]) tray.AddPiece(*saved[index], index);
  }
  return tray;
}

PieceTray::PieceTray(const std::vector<PieceData>& pieces, Board& board)
    : board_(board), generator_(pieces) {}

Vec2 PieceTray::TrayPos() { return {0, -3 * GridVx::GetMaxMargin() / 2.2f}; }

std::vector<Piece*> PieceTray::GetPieceObj() const {
  std::vector<Piece*> pieces(slots_.begin(), slots_.end());
  std::erase(pieces, nullptr);
  return pieces;
}

Batch PieceTray::GetCurrentPieces() const {
  Batch shapes;
  for (const Piece* piece : GetPieceObj()) {
    // A turn under way is paid for, so a game saved meanwhile keeps it.
    const bool turning = piece->Owner().LocalRotation() != 0;
    // Until the turn ends the pieces still hold their old shapes, so the turned one is worked out
    // here just as the end of the turn will do.
    shapes[piece->PieceIndex()] =
        turning ? RotatePiece(piece->GetPieceData()) : piece->GetPieceData();
  }
  return shapes;
}

int PieceTray::GetPieceCount() const { return static_cast<int>(GetPieceObj().size()); }

bool PieceTray::IsAnyPieceHeld() const {
  return std::ranges::any_of(GetPieceObj(), &Piece::IsHeld);
}

// False for an empty tray too, so the answer means something only once pieces are dealt.
bool PieceTray::HasAvailableMove(const GridVx& grid) const {
  return std::ranges::any_of(
      GetPieceObj(), [&](const Piece* piece) { return grid.HasRoomFor(piece->GetPieceData()); });
}

void PieceTray::NewBatch(const Batch& shapes) {
  GameServices::GetAudio().PlayEffect(Effect::kNewBatch);
  for (int index = 0; index < kTraySlots; ++index) {
    if (shapes[index]) FillCurrentPiece(*shapes[index], index);
  }
  // Sent after the loop, so subscribers see the whole batch in its slots.
  board_.GetMessageBus().Publish({Topic::PieceTrayNew, this});
}

void PieceTray::NewBatch() { NewBatch(Draw(generator_)); }

void PieceTray::NewPlayableBatch(const GridVx& grid) {
  std::vector<PieceData> fitting = GetPieces();
  // Each shape is tested alone against the grid as it is now, so placing one piece may still take
  // the room of another.
  std::erase_if(fitting, [&](const PieceData& entry) { return !grid.HasRoomFor(entry.piece); });
  const PieceGenerator playable(std::move(fitting));
  // The shapes left keep their weights, and so their odds relative to each other. When none fits,
  // the full set is used, because drawing from a set without weight throws.
  NewBatch(Draw(playable.CanDraw() ? playable : generator_));
}

engine::Object& PieceTray::AddPiece(const Shape& shape, int index) {
  slots_.at(index) = &Piece::NewPiece(shape, board_, *this, index);
  engine::Object& piece = slots_[index]->Owner();
  piece.SetLocalPosition(SlotPosition(index));
  piece.SetUniformScale(kCubeScale);
  return piece;
}

// All three set off together from the right and arrive one after another.
void PieceTray::FillCurrentPiece(const Shape& shape, int index) {
  engine::Object& piece = AddPiece(shape, index);
  // Taken before the piece is moved off to the right, so one grabbed in mid-slide belongs to its
  // slot and not to the spot where it was caught.
  slots_[index]->SetStartPos(piece.Position());
  piece.SetLocalPosition(SlotPosition(index) + Vec2{kSlideInDistance, 0});
  // Slots 0, 1 and 2 take 0.17, 0.27 and 0.37 seconds over the same distance.
  tween::MoveLocalX(piece, SlotPosition(index).x, 0.17f + 0.1f * static_cast<float>(index))
      .SetEase(engine::Ease::OutCirc);
}

void PieceTray::RemovePiece(Piece* piece, bool to_trash) {
  // Reset() passes null for an empty slot. The event still goes out then, with index 0 and a null
  // piece.
  const int index = piece ? piece->PieceIndex() : 0;
  if (piece) {
    slots_.at(index) = nullptr;
    if (to_trash) piece->Owner().Destroy();
  }
  board_.GetMessageBus().Publish({Topic::PieceTrayRemove, this, PieceTrayRemoveData{index, piece}});
}

void PieceTray::Reset() {
  for (Piece* piece : slots_) RemovePiece(piece, /*to_trash=*/true);
}

void PieceTray::RotatePieces() {
  if (!can_rotate_ || IsAnyPieceHeld() || GetPieceCount() == 0) return;
  // This flag and the board's controls go off together here and come back together when the turn
  // completes.
  can_rotate_ = false;
  GameServices::GetAudio().PlayEffect(Effect::kRotatePiece);
  board_.DisableControls();

  // The turn is the tray's own, so it ends even if an undo takes the pieces away meanwhile.
  const std::vector<engine::Handle<Piece>> pieces(slots_.begin(), slots_.end());
  const auto turn_to = [pieces](float degrees) {
    for (const auto& piece : pieces) {
      if (piece) piece->Owner().SetLocalRotation(degrees);
    }
  };
  tween::Value(Owner(), 0, -90, kTurnSeconds, turn_to).OnComplete([this, pieces, turn_to] {
    // At -90 degrees the old shape looks like the turned one, so resetting the angle and swapping
    // the shape in one step leaves the picture unchanged. The zero angle also tells
    // GetCurrentPieces() that the turn is over.
    turn_to(0);
    for (const auto& piece : pieces) {
      if (piece) piece->ChangePieceData(RotatePiece(piece->GetPieceData()));
    }
    can_rotate_ = true;
    board_.EnableControls();
  });
}

void PieceTray::UndoTrayPiece(const Shape& shape, Vec2 world_position, int index,
                              const Batch& before, std::function<void()> on_complete) {
  // The move left this slot empty, so a piece in it means that a batch has been dealt since.
  // Undoing slot 1 then clears the tray and refills 0 and 2 from `before`. Otherwise the other
  // pieces stay untouched.
  if (slots_.at(index)) {
    Reset();
    // After a continue, the pieces that it swept away for ones that fit.
    for (int other = 0; other < kTraySlots; ++other) {
      if (other != index && before[other]) FillCurrentPiece(*before[other], other);
    }
  }
  engine::Object& object = AddPiece(shape, index);
  const engine::Handle<Piece> piece = slots_[index];
  piece->SetDrag(true);
  object.SetPosition(world_position);
  object.SetUniformScale(1);
  tween::MoveLocal(object, SlotPosition(index), kReturnSeconds);
  tween::Scale(object, {kCubeScale, kCubeScale}, kReturnSeconds);
  // The delay belongs to the tray and not to the piece, so on_complete still runs if the piece is
  // gone by then. The handle covers that case.
  tween::DelayedCall(Owner(), kReturnSeconds, [piece, on_complete = std::move(on_complete)] {
    if (piece) piece->SetDrag(false);
    if (on_complete) on_complete();
  });
}

}  // namespace duovex::game
