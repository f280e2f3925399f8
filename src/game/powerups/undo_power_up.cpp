/*
 * Runs the undo button and keeps the undo buffers in step with the game: loaded when it starts,
 * saved when it ends or the app pauses, cleared on a clean start. An empty buffer makes the button
 * NonInteractive, and a placement brings it back as Free or WaitForW2E. The undo goes through
 * UsePowerUp, whose callback then picks the next state from what is left. After a video, a delayed
 * call and a click compete for the same undo, and the state decides that only the first gets it.
 */
#include "game/powerups/undo_power_up.h"

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "engine/core/console.h"
#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "framework/events/ui_bridge.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "game/undo/undo_command_manager.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using framework::UIBridge;
using framework::UIEvent;

// After a video the player gets a moment to find the board again.
constexpr float kPowerUpDelaySeconds = 1;

UndoCommandManager& Commands() { return UndoCommandManager::Instance(); }

}  // namespace

UndoPowerUp::UndoPowerUp(const View& view, engine::Canvas& raycaster)
    : BasePowerUp(view, "Undo_UIState", FTUEType::UndoFTUE, "undo_power_up"),
      raycaster_(raycaster) {}

void UndoPowerUp::OnEnable() {
  BasePowerUp::OnEnable();
  listeners_ += UIBridge::AddListener(UIEvent::EndGame, [] { Commands().SaveBuffers(); });
  listeners_ += UIBridge::AddListener(UIEvent::GameCleanStart, [this] {
    // Nothing is left to undo once the buffers are cleared, so the state has to follow.
    Commands().ClearBuffers();
    ChangeUIState(UIState::NonInteractive);
  });
  listeners_ +=
      UIBridge::AddListener(framework::GameEvent::PiecePlaced, [this] { OnPiecePlaced(); });
}

void UndoPowerUp::OnApplicationPause(bool paused) {
  // A paused app may be killed without another call, so this can be the last chance to save.
  if (paused) Commands().SaveBuffers();
}

void UndoPowerUp::OnGameStarted() {
  // Must come before CanUndo. Asked too early, it would find nothing to undo, and a stored
  // UsePowerUp would be overwritten with NonInteractive.
  Commands().LoadBuffers();
  if (!Commands().CanUndo()) ChangeUIState(UIState::NonInteractive);
  BasePowerUp::OnGameStarted();
}

void UndoPowerUp::OnPiecePlaced() {
  // Only a locked button reacts. In WaitForW2E another change to the same state would restart the
  // wait with every piece placed, and in UsePowerUp it would lose the paid undo.
  if (!Commands().CanUndo() || CurrentState() != UIState::NonInteractive) return;
  ChangeUIState(IsFTUEDone() ? UIState::WaitForW2E : UIState::Free);
}

void UndoPowerUp::OnPowerUpClick() {
  const UIState state = CurrentState();
  if (state == UIState::Free && IsFTUEDone()) {
    CloseFTUE();
    // No video paid for this undo, so PostUndoEffect sets the next state but reports no reward.
    UsePowerUp([this] { PostUndoEffect(/*is_w2e=*/false); });
    SendUndoPowerUpAnalytics("ftue_consumed");
  } else if (state == UIState::Free) {
    ShowFTUE();
    SendUndoPowerUpAnalytics("ftue");
  } else if (state == UIState::ShowW2E) {
    ShowRewardedVideo([this] {
      // Stored at once, so that an undo paid for by a video outlives a kill before it is done.
      ChangeUIState(UIState::UsePowerUp);
      DelayedUsePowerUp();
    });
    SendUndoPowerUpAnalytics("w2e");
  } else if (state == UIState::UsePowerUp) {
    UsePowerUp([this] { PostUndoEffect(/*is_w2e=*/true); });
  } else if (state == UIState::WaitForW2E || state == UIState::NonInteractive) {
    ++locked_click_count_;
  }
}

void UndoPowerUp::DelayedUsePowerUp() {
  const engine::Handle<Board> board = Game::CurrentBoard();
  engine::tween::DelayedCall(Owner(), kPowerUpDelaySeconds, [this, board] {
    // The handle tells whether the board from the time of the video still exists. Returning here
    // leaves the state at UsePowerUp, so the undo stays available to a click.
    if (!board || !board->InProgress() || board->IsFlipAnimationPlaying()) return;
    // A click may have spent it already.
    if (CurrentState() != UIState::UsePowerUp) return;
    UsePowerUp([this] { PostUndoEffect(/*is_w2e=*/true); });
  });
}

void UndoPowerUp::UsePowerUp(const std::function<void()>& on_complete) {
  if (!Commands().CanUndo()) {
    engine::Console::LogError("=> Undo called when CommandBuffer is empty.");
    return;
  }
  // The undo comes before the callback, because PostUndoEffect asks what remains. If this undo
  // emptied the buffers the button becomes NonInteractive, otherwise the wait starts.
  Commands().UndoCommand();
  GameServices::GetAudio().PlayEffect(contracts::Effect::kUndoPowerUp);
  if (on_complete) on_complete();
}

void UndoPowerUp::PostUndoEffect(bool is_w2e) {
  ChangeUIState(Commands().CanUndo() ? UIState::WaitForW2E : UIState::NonInteractive);
  if (!is_w2e) return;
  SendUndoPowerUpAnalytics("consumed");
  TrackRewardGranted();
}

void UndoPowerUp::ToggleButtonDisplayForFTUE(bool active) {
  // `active` means that the tutorial is showing, hence the negation. The matching call with false
  // gives the other button its clicks back.
  raycaster_.blocks_raycasts = !active;
  BasePowerUp::ToggleButtonDisplayForFTUE(active);
}

// Needs a current board. The clicks and the delayed call that lead here run only while a game is
// in progress.
void UndoPowerUp::SendUndoPowerUpAnalytics(const std::string& state) const {
  contracts::EventData data{{"state", state},
                            {"moves_count", std::to_string(Game::CurrentBoard()->GameMoveCount())}};
  // The locked clicks are a running total over the component's lifetime, sent only with this
  // state.
  if (state == "consumed") data.Set("locked", std::to_string(locked_click_count_));
  GameServices::GetAnalytics().TrackEvent("undo_powerup", data);
}

}  // namespace duovex::game
