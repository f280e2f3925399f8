/*
 * Builds the leaderboard id and the list of achievement ids from the engine's settings.
 */
#include "social/gpgs_ids.h"

#include "contracts/social/achievements.h"
#include "engine/core/settings.h"

namespace duovex::social {

GPGSIds GPGSIds::FromSettings() {
  GPGSIds ids{.leaderboard = engine::Setting("playGames.leaderboard")};
  // The list keeps the order of kAchievementThresholds, which must therefore be ascending.
  for (const std::int64_t threshold : contracts::kAchievementThresholds) {
    ids.achievements.push_back(
        {threshold, engine::Setting("playGames.achievement" + std::to_string(threshold))});
  }
  return ids;
}

}  // namespace duovex::social
