#pragma once

#include "game/tutorial/base_ftue_screen.h"

namespace duovex::game {

// Dims everything but the tray and points at the rotate button.
class RotateFTUEScreen : public BaseFTUEScreen {
 public:
  explicit RotateFTUEScreen(engine::Object& hand) : BaseFTUEScreen(FTUEType::RotateFTUE, hand) {}

  void ShowFTUE(std::function<void()> on_close) override;
  void CloseFTUE() override;

 private:
  void CreateHighlight();

  engine::Handle<engine::Object> highlight_;
};

}  // namespace duovex::game
