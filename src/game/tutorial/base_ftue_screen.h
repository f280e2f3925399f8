#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/tutorial/ftue_type.h"

namespace duovex::game {

// A tutorial over the game. Its object is inactive until it is shown.
class BaseFTUEScreen : public engine::Component {
 public:
  // `hand` points at the button that the player is to press.
  BaseFTUEScreen(FTUEType type, engine::Object& hand) : type_(type), hand_(hand) {}

  FTUEType Type() const { return type_; }

  virtual void ShowFTUE(std::function<void()> on_close);
  // Runs the callback of the last showing, every time.
  virtual void CloseFTUE();

 protected:
  // The hand pulses while it is shown.
  void ToggleHand(bool active);

 private:
  FTUEType type_;
  engine::Object& hand_;
  std::function<void()> close_callback_;
};

}  // namespace duovex::game
