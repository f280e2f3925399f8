#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/powerups/power_up_button.h"
#include "game/tutorial/ftue_type.h"
#include "support/enum_names.h"
#include "support/signal.h"

namespace duovex::engine {
class Canvas;
}

namespace duovex::game {

// The state of a power-up button, stored as its number. W2E is "watch to earn".
//   Free            the first use, which comes with a tutorial
//   WaitForW2E      locked while the wait runs
//   ShowW2E         a click offers a video
//   UsePowerUp      earned, and usable until the next placement
//   NonInteractive  locked, because there is nothing to use it on
DUOVEX_ENUM(UIState, Hidden, Free, ShowW2E, WaitForW2E, UsePowerUp, NonInteractive);

// What the power-up buttons share: a state that survives restarts, the wait before a video is
// offered, the video itself and the tutorial. Subclasses decide when the state changes.
class BasePowerUp : public engine::Component {
 public:
  struct View {
    engine::Canvas& canvas;
    // Everything visible.
    engine::Object& face;
    PowerUpButton& button;
    // Covers the button for the share of the wait that is left.
    engine::Image& timer_fill;
    engine::Object& w2e_badge;
    engine::Object& free_badge;
    engine::Text& info_text;
  };

  UIState CurrentState() const;
  // Entering the same state again counts, and restarts a wait.
  void ChangeUIState(UIState state);

  virtual void UsePowerUp(const std::function<void()>& on_complete) = 0;

 protected:
  // `source` names the power-up in analytics.
  BasePowerUp(const View& view, std::string_view state_key, FTUEType tutorial,
              std::string_view source);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Only called while a game is in progress, after the click has sounded.
  virtual void OnPowerUpClick() = 0;
  virtual void OnGameStarted();
  virtual void StateChangePowerUp() {}
  virtual void ToggleButtonDisplayForFTUE(bool active);

  void SetButton(bool active);
  void ShowRewardedVideo(std::function<void()> on_success);
  void TrackRewardGranted() const;

  bool IsFTUEDone() const;
  void ShowFTUE();
  void CloseFTUE();

  // Cleared when the component is disabled.
  support::Connections listeners_;

 private:
  void OnClick();
  void ShowState(UIState state);
  void ResetPowerUpTimer();
  void ToggleTimerPause(bool paused);

  View view_;
  std::string state_key_;
  FTUEType tutorial_;
  std::string source_;
  // Seconds of the running wait, if one runs. Not stored: a restart begins it afresh.
  std::optional<float> waited_;
  bool timer_paused_ = false;
};

}  // namespace duovex::game
