#pragma once

#include <cstdint>
#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::contracts {

// The platform's game service: the leaderboard and the score achievements.
class IGameService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IGameService";

  // Signs in unless the player already is signed in.
  virtual void authenticatePlayer(bool force_login) = 0;
  virtual void signOut() = 0;

  // For a player who is signed out this only starts the sign-in.
  virtual void showLeaderboard() = 0;

  // Reports the score and the achievements it reaches. Does nothing while signed out.
  virtual void postScore(std::int64_t score) = 0;

  // Unlocks every achievement that the score reaches.
  virtual void PostProgress(std::int64_t score) = 0;
};

}  // namespace duovex::contracts
