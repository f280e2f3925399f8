#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::screens {

// The main menu's three numbers: high score, best challenge score and stars.
class TopPanel : public SceneSingleton<TopPanel> {
 public:
  void SetScore(std::int64_t value) { score_label->text = std::to_string(value); }
  void SetChallengeScore(int value) { challenge_score_label->text = std::to_string(value); }
  void SetStar(int value) {
    if (star_label) star_label->text = std::to_string(value);
  }

  engine::Text* score_label = nullptr;
  engine::Text* challenge_score_label = nullptr;
  // Both null on the canvas without stars.
  engine::Text* star_label = nullptr;
  engine::Image* star_icon = nullptr;
};

}  // namespace duovex::screens
