#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/tutorial/base_ftue_screen.h"
#include "game/tutorial/ftue_type.h"

namespace duovex::game {

// Knows the tutorial screens, and which of them the player has seen.
class InGameFTUEHandler : public engine::Component {
 public:
  explicit InGameFTUEHandler(std::vector<BaseFTUEScreen*> screens) : screens_(std::move(screens)) {}

  // A tutorial counts as done from the moment it is shown.
  static bool IsFTUEDone(FTUEType type);
  void ShowFTUE(FTUEType type, std::function<void()> on_close);

  // Null when the scene has none of this type.
  BaseFTUEScreen* GetScreen(FTUEType type) const;

 private:
  std::vector<BaseFTUEScreen*> screens_;
};

}  // namespace duovex::game
