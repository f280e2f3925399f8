/*
 * Drives a power-up button through its states, which are stored in the database so that they
 * outlast the game. ChangeUIState() is the one path for a change: it saves the state, starts or
 * drops the wait and redraws the view. While the state is WaitForW2E, Update() counts the seconds
 * and then offers the video. A signal shared by the buttons pauses their timers while a video
 * runs.
 */
#include "game/powerups/base_power_up.h"

#include <algorithm>
#include <utility>

#include "contracts/ads/iad_manager.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/ui_bridge.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "game/powerups/power_up_manager.h"
#include "game/tutorial/canvas_orders.h"
#include "game/tutorial/in_game_ftue_handler.h"

namespace duovex::game {
namespace {

using contracts::AdFailType;
using contracts::GameServices;
using framework::GameEvent;
using framework::UIBridge;
using framework::UIEvent;

constexpr float kWaitSeconds = 20;

// Raised with true when either power-up starts a video, and with false when it is over.
support::Signal<bool>& OnRewardedAdProgress() {
  // The local struct gives this signal a singleton type of its own, so it is not shared with other
  // code that asks for a Signal<bool> singleton.
  struct Progress {
    support::Signal<bool> signal;
  };
  return engine::Singleton<Progress>().signal;
}

bool IsLocked(UIState state) {
  return state == UIState::WaitForW2E || state == UIState::NonInteractive;
}

}  // namespace

BasePowerUp::BasePowerUp(const View& view, std::string_view state_key, FTUEType tutorial,
                         std::string_view source)
    : view_(view), state_key_(state_key), tutorial_(tutorial), source_(source) {}

void BasePowerUp::Awake() { ResetPowerUpTimer(); }

void BasePowerUp::OnEnable() {
  listeners_ += view_.button.on_click.connect([this] { OnClick(); });
  listeners_ += OnRewardedAdProgress().connect([this](bool showing) { ToggleTimerPause(showing); });
  listeners_ += UIBridge::AddListener(GameEvent::GameStarted, [this] { OnGameStarted(); });
  listeners_ += UIBridge::AddListener(UIEvent::PauseClicked, [this] { ToggleTimerPause(true); });
  listeners_ +=
      UIBridge::AddListener(UIEvent::PauseMenuDismissed, [this] { ToggleTimerPause(false); });
  listeners_ += UIBridge::AddListener(GameEvent::GameLost, [this] {
    ToggleTimerPause(true);
    // OnGameStarted() turns the button on again.
    view_.button.SetEnabled(false);
    // In the next game the button may be locked, and nothing else could close its tutorial.
    if (view_.canvas.sort_order == CanvasOrder::kButtonInTutorial) CloseFTUE();
  });
  if (Game* game = Game::GetInstance()) {
    listeners_ += game->on_long_pause.connect([this] { ResetPowerUpTimer(); });
  }
}

void BasePowerUp::OnDisable() {
  listeners_.Clear();
  // The wait does not outlast disabling. The next change to WaitForW2E starts it from zero.
  waited_.reset();
}

void BasePowerUp::Update() {
  if (!waited_ || timer_paused_) return;
  *waited_ += engine::Time::DeltaTime();
  // The fill shrinks as the wait runs: after 5 of the 20 seconds it is 0.75. The last frame can
  // overshoot, and the lower bound keeps the fill from going negative.
  view_.timer_fill.fill_amount = std::max(0.f, 1 - *waited_ / kWaitSeconds);
  if (*waited_ > kWaitSeconds) ChangeUIState(UIState::ShowW2E);
}

UIState BasePowerUp::CurrentState() const {
  constexpr int kFree = static_cast<int>(UIState::Free);
  contracts::IPersistencyService& db = GameServices::GetDB();
  // A player with no stored state starts with Free, and that is written at once.
  if (!db.HasKey(state_key_)) db.SetInt(state_key_, kFree, /*flush=*/true);
  // No click or move would ever lead out of an unknown state.
  return support::EnumFromNumber<UIState>(db.GetInt(state_key_, kFree))
      .value_or(UIState::WaitForW2E);
}

void BasePowerUp::ChangeUIState(UIState state) {
  GameServices::GetDB().SetInt(state_key_, static_cast<int>(state), /*flush=*/true);
  // Entering WaitForW2E starts from zero even when that was already the state, which is how
  // ResetPowerUpTimer() restarts a wait. In other states there is no value, and Update() returns
  // at once.
  waited_ = state == UIState::WaitForW2E ? std::optional(0.f) : std::nullopt;
  timer_paused_ = false;
  ShowState(state);
  // Called last, so it finds the new state already saved and shown.
  StateChangePowerUp();
}

void BasePowerUp::ShowState(UIState state) {
  view_.button.transition = !IsLocked(state);
  view_.timer_fill.fill_amount = IsLocked(state) ? 1 : 0;
  view_.free_badge.SetActive(state == UIState::Free);
  view_.w2e_badge.SetActive(state == UIState::ShowW2E);
  view_.info_text.text = support::EnumName(state);
}

void BasePowerUp::OnClick() {
  // The buttons stay on screen for a moment after their game has ended.
  const Board* board = Game::CurrentBoard();
  if (!board || !board->InProgress()) return;
  if (!IsLocked(CurrentState())) Game::GetInstance()->Screens().OnButtonClick();
  // Reached in the locked states as well, so the handler has to tell the states apart itself.
  OnPowerUpClick();
}

void BasePowerUp::OnGameStarted() {
  view_.button.SetEnabled(true);
  // Applies the stored state to itself: the view is redrawn for the new game, and a wait begins
  // again in full.
  ChangeUIState(CurrentState());
}

void BasePowerUp::SetButton(bool active) { view_.face.SetActive(active); }

void BasePowerUp::ResetPowerUpTimer() {
  const UIState state = CurrentState();
  // A standing offer is withdrawn and has to be waited for again, while Free and NonInteractive
  // are left alone. This happens on waking, after a long pause and after a skipped video.
  if (state == UIState::ShowW2E || state == UIState::WaitForW2E) ChangeUIState(UIState::WaitForW2E);
}

void BasePowerUp::ToggleTimerPause(bool paused) { timer_paused_ = paused; }

void BasePowerUp::ShowRewardedVideo(std::function<void()> on_success) {
  // This button listens to the signal too, so its own timer stops with the others.
  OnRewardedAdProgress().emit(true);
  GameServices::GetAdManager().ShowRewardedVideo(
      Guard([on_success = std::move(on_success)] {
        // The reward is given before the timers are told to go on.
        on_success();
        OnRewardedAdProgress().emit(false);
      }),
      Guard([this](AdFailType failure) {
        Game::GetInstance()->Screens().ShowAdFail(failure);
        // Skipping the video costs a new wait. After any other failure the state stays as it was.
        if (failure == AdFailType::AdSkipped) ResetPowerUpTimer();
        // Both outcomes have to send false, or the timers would stay paused until something else
        // released them.
        OnRewardedAdProgress().emit(false);
      }),
      contracts::RewardedSurfaces::W2E, {{"source", source_}, {"source_type", "core_game"}});
}

void BasePowerUp::TrackRewardGranted() const {
  GameServices::GetAnalytics().TrackEvent(
      "reward_video",
      {{"source", source_}, {"source_type", "core_game"}, {"status", "reward_granted"}});
}

bool BasePowerUp::IsFTUEDone() const { return InGameFTUEHandler::IsFTUEDone(tutorial_); }

void BasePowerUp::ShowFTUE() {
  ToggleButtonDisplayForFTUE(true);
  // The callback undoes the line above when the tutorial closes, which brings back the button's
  // usual order and the board's controls.
  PowerUpManager::Instance().FtueHandler().ShowFTUE(
      tutorial_, Guard([this] { ToggleButtonDisplayForFTUE(false); }));
}

void BasePowerUp::CloseFTUE() {
  BaseFTUEScreen* screen = PowerUpManager::Instance().FtueHandler().GetScreen(tutorial_);
  if (screen) screen->CloseFTUE();
}

void BasePowerUp::ToggleButtonDisplayForFTUE(bool active) {
  // The GameLost listener reads this order to learn whether the tutorial is open, so the two have
  // to change together. It is set before the board is looked up, so the button is put back even
  // when no board is left.
  view_.canvas.sort_order = active ? CanvasOrder::kButtonInTutorial : CanvasOrder::kButtonAtRest;
  Board* board = Game::CurrentBoard();
  if (!board) return;
  active ? board->DisableControls() : board->EnableControls();
}

}  // namespace duovex::game
