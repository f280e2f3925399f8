#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace duovex::platform {

// The Google Play Games plug-in. Each callback runs once, on the main thread, in a later frame.
class IPlayGames {
 public:
  struct Configuration {
    bool saved_games = false;
  };
  using OnResult = std::function<void(bool success)>;

  virtual ~IPlayGames() = default;

  virtual void Activate(const Configuration& configuration) = 0;
  virtual void SetDefaultLeaderboardForUI(const std::string& leaderboard_id) = 0;

  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(OnResult done) = 0;
  virtual void SignOut() = 0;

  // The player's own public all-time score; 0 when there is none.
  virtual void LoadPlayerScore(const std::string& leaderboard_id,
                               std::function<void(std::int64_t)> done) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboard_id,
                           OnResult done) = 0;
  // A progress of 100 unlocks the achievement.
  virtual void ReportProgress(const std::string& achievement_id, double progress,
                              OnResult done) = 0;
  virtual void ShowLeaderboardUI() = 0;
};

}  // namespace duovex::platform
