/*
 * Runs the rotate button and puts rotate icons on the tray's pieces while turning is allowed. A
 * click turns the pieces, starts the tutorial, offers a video or is counted as locked, depending
 * on the state. Turning means publishing RotatePowerUpClicked; nothing here touches the shapes.
 * The next placement spends the use, reports it and sends the button back to waiting. CanRotate is
 * the shared test behind clicks, placements and new pieces.
 */
#include "game/powerups/rotate_power_up.h"

#include <vector>

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/igame_config.h"
#include "framework/events/ui_bridge.h"
#include "framework/logging/logger.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "game/pieces/piece.h"
#include "game/pieces/piece_tray.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using framework::UIBridge;

constexpr char kSource[] = "rotate_power_up";

framework::Logger& Log() { return framework::Logger::Factory::Create("PowerUp.RotatePowerUp"); }

// Without a board the list is empty, so callers can loop over it without a check.
std::vector<Piece*> TrayPieces() {
  const Board* board = Game::CurrentBoard();
  return board ? board->Tray().GetPieceObj() : std::vector<Piece*>();
}

void AddRotateIconsOnPieces() {
  for (Piece* piece : TrayPieces()) piece->AddRotateIcon();
}

}  // namespace

RotatePowerUp::RotatePowerUp(const View& view)
    : BasePowerUp(view, "Rotate_UIState", FTUEType::RotateFTUE, kSource) {}

void RotatePowerUp::OnEnable() {
  const bool offered = GameServices::GetGameConfig().GetInt("RotatePieceEnabled") == 1;
  SetButton(offered);
  // With any config value but 1 the base is not enabled either, and no listener is registered.
  if (!offered) return;
  BasePowerUp::OnEnable();
  listeners_ +=
      UIBridge::AddListener(framework::GameEvent::PiecePlaced, [this] { OnPiecePlaced(); });
  // Covers pieces that appear while a use is open; StateChangePowerUp only reaches those already
  // in the tray.
  listeners_ += Piece::OnNewPieceCreated().connect([this](Piece& piece) {
    if (CanRotate()) piece.AddRotateIcon();
  });
}

// In Free the tutorial must have been shown first. Showing it sets the flag, so the first click
// opens the tutorial and the second one turns.
bool RotatePowerUp::CanRotate() const {
  const UIState state = CurrentState();
  return state == UIState::UsePowerUp || (state == UIState::Free && IsFTUEDone());
}

void RotatePowerUp::StateChangePowerUp() {
  if (CanRotate()) AddRotateIconsOnPieces();
}

void RotatePowerUp::UsePowerUp(const std::function<void()>& on_complete) {
  // The callback comes before the event, so that after a video the state is already UsePowerUp
  // when the listeners hear of the turn.
  if (on_complete) on_complete();
  UIBridge::PublishEvent(framework::UIEvent::RotatePowerUpClicked);
  ++rotate_count_;
}

void RotatePowerUp::OnPowerUpClick() {
  Game::GetInstance()->Screens().SendUIAnalytics(kSource);
  const UIState state = CurrentState();
  if (CanRotate()) {
    // The state stays Free until a piece is placed, so this runs on every free turn, not just the
    // first.
    if (state == UIState::Free) CloseFTUE();
    UsePowerUp({});
  } else if (state == UIState::Free) {
    ShowFTUE();
    SendRotatePowerUpAnalytics("ftue");
    // CanRotate has just become true without a change of state, so the icons are added directly.
    AddRotateIconsOnPieces();
  } else if (state == UIState::ShowW2E) {
    SendRotatePowerUpAnalytics("w2e");
    ShowRewardedVideo([this] { RewardReceived(); });
  } else if (state == UIState::WaitForW2E) {
    ++locked_count_;
  }
}

void RotatePowerUp::RewardReceived() {
  Log().Debug("[RotatePowerUp] Rotate Reward Received");
  // The reward includes a turn at once, so a count of 0 goes out as 1 in the "activated" report.
  UsePowerUp([this] { ChangeUIState(UIState::UsePowerUp); });
  SendRotatePowerUpAnalytics("activated");
  TrackRewardGranted();
}

void RotatePowerUp::OnPiecePlaced() {
  // The icons go on every placement, even when no use is open.
  for (Piece* piece : TrayPieces()) piece->DestroyRotateIcon();
  if (!CanRotate()) return;
  // Has to come before the state change and the resets, since it reads all three. Three turns
  // before the placement are reported as a counter of 3.
  SendRotatePowerUpAnalytics(CurrentState() == UIState::Free ? "ftue_consumed" : "consumed");
  ChangeUIState(UIState::WaitForW2E);
  rotate_count_ = 0;
  locked_count_ = 0;
}

void RotatePowerUp::SendRotatePowerUpAnalytics(const std::string& state) const {
  const Board* board = Game::CurrentBoard();
  const int moves = board ? board->GameMoveCount() : 0;
  Log().Debug(
      "[RotatePowerUp] Tracker data state:{0}, _rotateCount:{1},moves_count:{2},lockedCount:{3}",
      state, rotate_count_, moves, locked_count_);
  GameServices::GetAnalytics().TrackEvent("rotate_powerup",
                                          {{"state", state},
                                           {"counter", std::to_string(rotate_count_)},
                                           {"moves_count", std::to_string(moves)},
                                           {"locked", std::to_string(locked_count_)}});
}

}  // namespace duovex::game
