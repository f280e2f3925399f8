#pragma once

#include <utility>
#include <vector>

#include "game/lifecycle/sole_instance.h"
#include "game/powerups/base_power_up.h"

namespace duovex::game {

class InGameFTUEHandler;

// The way to the power-ups, and their way to the tutorials.
class PowerUpManager : public SoleInstance<PowerUpManager> {
 public:
  PowerUpManager(InGameFTUEHandler& ftue_handler, std::vector<BasePowerUp*> all_power_ups)
      : ftue_handler_(ftue_handler), all_power_ups_(std::move(all_power_ups)) {}

  InGameFTUEHandler& FtueHandler() const { return ftue_handler_; }

  // The first that is a T, or null.
  template <class T>
  T* GetPowerUp() const {
    for (BasePowerUp* power_up : all_power_ups_) {
      if (T* match = dynamic_cast<T*>(power_up)) return match;
    }
    return nullptr;
  }

 private:
  InGameFTUEHandler& ftue_handler_;
  std::vector<BasePowerUp*> all_power_ups_;
};

}  // namespace duovex::game
