#pragma once

#include "engine/ui/button.h"

namespace duovex::game {

// A button whose reaction to the pointer can be switched off. It reports clicks either way, since
// clicks on a locked power-up are counted.
class PowerUpButton : public engine::Button {
 public:
  void OnPointerEnter() override {
    if (transition) Button::OnPointerEnter();
  }
  void OnPointerDown() override {
    if (transition) Button::OnPointerDown();
  }

  bool transition = true;
};

}  // namespace duovex::game
