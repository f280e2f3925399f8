/*
 * Keeps posted scores and progress in two separate lists, in call order and with repeats, and
 * counts leaderboard shows.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "contracts/social/igame_service.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

// A platform game service that only remembers what it was told.
class FakeGameService : public framework::AbstractService, public contracts::IGameService {
 public:
  FakeGameService() : AbstractService("Test.FakeGameService") {}

  // Signing in or out changes nothing here, so scores are recorded whether or not a player was
  // authenticated.
  void authenticatePlayer(bool) override {}
  void signOut() override {}
  void showLeaderboard() override { ++leaderboard_shows; }
  void postScore(std::int64_t score) override { scores.push_back(score); }
  void PostProgress(std::int64_t score) override { progress.push_back(score); }

  int leaderboard_shows = 0;
  std::vector<std::int64_t> scores;
  std::vector<std::int64_t> progress;
};

}  // namespace duovex::test
