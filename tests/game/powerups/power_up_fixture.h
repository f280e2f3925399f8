#pragma once

#include "game/powerups/power_up_manager.h"
#include "tests/game/game_fixture.h"

namespace duovex::test {

using game::UIState;

template <class PowerUp>
class PowerUpFixture : public GameFixture {
 protected:
  static PowerUp& Subject() { return *game::PowerUpManager::Instance().GetPowerUp<PowerUp>(); }
  static UIState State() { return Subject().CurrentState(); }

  // Skips the wait, and has a video loaded.
  void OfferVideo() {
    Subject().ChangeUIState(UIState::ShowW2E);
    ads->rewarded_ready = true;
  }
};

}  // namespace duovex::test
