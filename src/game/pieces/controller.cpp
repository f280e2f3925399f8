/*
 * Runs one drag at a time: a press takes the piece under the pointer, each later step moves it,
 * and the release places it, trashes it or sends it back. The board is asked first and the trash
 * second. Whether the pointer is over the trash is known only from the UI's enter and exit events.
 */
#include "game/pieces/controller.h"

#include <memory>
#include <utility>

#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "contracts/services/ipiece_trash.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/box_collider.h"
#include "engine/scene/object.h"
#include "framework/events/ui_bridge.h"
#include "game/board/board.h"
#include "game/pieces/piece.h"
#include "game/undo/undo_command_manager.h"

namespace duovex::game {

using contracts::Effect;
using contracts::GameServices;
using engine::Input;
using framework::UIBridge;
using framework::UIEvent;

void Controller::Awake() {
  listeners_ += UIBridge::AddListener(UIEvent::TrashEnter, [this] { piece_in_trash_ = true; });
  listeners_ += UIBridge::AddListener(UIEvent::TrashExit, [this] { piece_in_trash_ = false; });
}

void Controller::Update() {
  const engine::Vec2 pointer = engine::Camera::Main().ScreenToWorld(Input::PointerPosition());
  if (!holding_ && Input::PointerPressed()) Pick(engine::BoxCollider::Pick(pointer));
  if (!holding_) return;
  holding_->SetPosition(pointer);
  // Emptied before the drop runs, so no later step and no DropPieceIfHolding() meets a piece that
  // has already been dropped.
  if (Input::PointerReleased()) Drop(*std::exchange(holding_, nullptr));
}

void Controller::Pick(engine::Object* hit) {
  holding_ = hit ? hit->Get<Piece>() : nullptr;
  if (holding_) holding_->Hold();
}

void Controller::Drop(Piece& piece) {
  if (board_.IsPlacementAvailable(piece)) {
    UndoCommandManager::Instance().ExecuteCommand(
        std::make_shared<PlacePieceCommand>(piece, board_));
  } else if (!CheckPointerOnTrash(piece)) {
    piece.Cancel();
    GameServices::GetAudio().PlayEffect(Effect::kMoveFail);
  }
}

bool Controller::CheckPointerOnTrash(Piece& piece) {
  if (!piece_in_trash_) return false;
  contracts::IPieceTrash& trash = GameServices::GetPieceTrashService();
  if (!trash.HasFreeSpace()) {
    // A full trash only announces the attempt. The false then makes Drop() cancel the piece like
    // any failed move.
    UIBridge::PublishEvent(UIEvent::TrashDrop);
    return false;
  }
  piece.RemoveFromPieceTray();
  board_.OnPieceRemovedFromTray();
  // Cleared by hand, so the next drop does not count as over the trash until another enter event
  // arrives.
  piece_in_trash_ = false;
  trash.UseSpace(1);
  GameServices::GetAudio().PlayEffect(Effect::kClick);
  return true;
}

void Controller::DropPieceIfHolding() {
  if (holding_) std::exchange(holding_, nullptr)->Cancel();
}

}  // namespace duovex::game
