#pragma once

#include <string_view>

namespace duovex::screens {

// Keys of the key-value store that the screens read.
struct AppDataKey {
  static constexpr std::string_view USER_CHALLENGE_SCORE_KEY = "bestChallengeScore";
};

}  // namespace duovex::screens
