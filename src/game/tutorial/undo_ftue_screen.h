#pragma once

#include "game/tutorial/base_ftue_screen.h"

namespace duovex::engine {
class Canvas;
}

namespace duovex::game {

// First a card that explains undo, in front of the button; then a hand that points at the button.
class UndoFTUEScreen : public BaseFTUEScreen {
 public:
  UndoFTUEScreen(engine::Object& hand, engine::Object& card, engine::Canvas& canvas)
      : BaseFTUEScreen(FTUEType::UndoFTUE, hand), card_(card), canvas_(canvas) {}

  void ShowFTUE(std::function<void()> on_close) override;
  // The second step.
  void OnProgressFTUE();

 private:
  engine::Object& card_;
  engine::Canvas& canvas_;
};

}  // namespace duovex::game
