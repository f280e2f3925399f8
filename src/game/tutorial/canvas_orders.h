#pragma once

namespace duovex::game {

// What covers what around the power-up buttons. The main canvas is at 0.
struct CanvasOrder {
  static constexpr int kButtonAtRest = -1;
  static constexpr int kTutorial = 2;
  static constexpr int kButtonInTutorial = 3;
  static constexpr int kTutorialOverButton = 4;
};

}  // namespace duovex::game
