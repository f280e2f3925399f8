#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace duovex::social {

// The ids that Google Play Games issued for the product.
struct GPGSIds {
  struct Achievement {
    std::int64_t threshold;
    std::string id;
  };

  // From "playGames.leaderboard", and "playGames.achievement800" and its like.
  static GPGSIds FromSettings();

  std::string leaderboard;
  std::vector<Achievement> achievements;  // Lowest threshold first.
};

}  // namespace duovex::social
