#pragma once

#include <cstdint>
#include <memory>

#include "contracts/social/igame_service.h"
#include "framework/services/abstract_service.h"
#include "platform/play_games/iplay_games.h"
#include "social/gpgs_ids.h"
#include "support/lifetime.h"

namespace duovex::social {

// The game service on Google Play Games. It signs in by itself on the first run and on every run
// after a successful sign-in, and then brings the leaderboard and the local high score level.
class GooglePlayServicesProvider : public framework::AbstractService,
                                   public contracts::IGameService {
 public:
  static constexpr char kInitialAuthKey[] = "GPGSInitialAuth";
  static constexpr char kSignedInKey[] = "GPGSIsSignedIn";

  GooglePlayServicesProvider(std::shared_ptr<platform::IPlayGames> play_games, GPGSIds ids);

  void Awake() override;
  void Start() override;

  void authenticatePlayer(bool force_login) override;
  void signOut() override;
  void showLeaderboard() override;
  void postScore(std::int64_t score) override;
  void PostProgress(std::int64_t score) override;

 private:
  void onPlayerAuthenticated(bool is_authenticated);

  std::shared_ptr<platform::IPlayGames> play_games_;
  GPGSIds ids_;
  bool initial_auth_ = true;
  bool is_authenticated_ = false;
  support::Lifetime lifetime_;
};

}  // namespace duovex::social
