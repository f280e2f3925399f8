#pragma once

#include "game/powerups/base_power_up.h"

namespace duovex::game {

// Turns the tray's pieces. One use, free or earned, is any number of turns until a piece is placed.
class RotatePowerUp : public BasePowerUp {
 public:
  explicit RotatePowerUp(const View& view);

  void UsePowerUp(const std::function<void()>& on_complete) override;

 protected:
  void OnEnable() override;
  void OnPowerUpClick() override;
  void StateChangePowerUp() override;

 private:
  bool CanRotate() const;
  void RewardReceived();
  void OnPiecePlaced();
  void SendRotatePowerUpAnalytics(const std::string& state) const;

  // Turns, and clicks while locked, since the last use was spent.
  int rotate_count_ = 0;
  int locked_count_ = 0;
};

}  // namespace duovex::game
