#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace duovex::platform {

struct AchievementRow {
  std::string title;
  bool unlocked = false;
};

// Opens the game-service stand-in's card over the game. It destroys itself when it is dismissed.
engine::Object& ShowLeaderboardCard(std::int64_t best_score,
                                    const std::vector<AchievementRow>& achievements);

}  // namespace duovex::platform
