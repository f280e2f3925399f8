#pragma once

#include "game/powerups/base_power_up.h"

namespace duovex::game {

// Takes back the last placement. It also loads and clears the undo buffers as games come and go.
// An undo that a video has paid for stays UsePowerUp, across restarts too, until it is spent: a
// second after the video, or by a click.
class UndoPowerUp : public BasePowerUp {
 public:
  // `raycaster` is kept from the pointer while the tutorial shows.
  UndoPowerUp(const View& view, engine::Canvas& raycaster);

  // With nothing to undo it logs an error, and `on_complete` does not run.
  void UsePowerUp(const std::function<void()>& on_complete) override;

 protected:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void OnPowerUpClick() override;
  void OnGameStarted() override;
  void ToggleButtonDisplayForFTUE(bool active) override;

 private:
  void OnPiecePlaced();
  void DelayedUsePowerUp();
  void PostUndoEffect(bool is_w2e);
  void SendUndoPowerUpAnalytics(const std::string& state) const;

  engine::Canvas& raycaster_;
  int locked_click_count_ = 0;
};

}  // namespace duovex::game
