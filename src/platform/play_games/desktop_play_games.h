#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "platform/play_games/iplay_games.h"
#include "support/background_file_writer.h"
#include "support/lifetime.h"

namespace duovex::platform {

// Stands in for Google Play Games. It signs in one local player, keeps their best scores and their
// achievements in the data folder, and shows them on a card. Signed out, it refuses reports. A
// sign-in succeeds when the setting "playGames.signIn" reads "succeed" at the attempt and the
// device is online.
class DesktopPlayGames : public IPlayGames {
 public:
  static constexpr char kFileName[] = "game_service.json";
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  // What the real service would know from the product's listing.
  struct Achievement {
    std::string id;
    std::string title;
  };

  explicit DesktopPlayGames(std::vector<Achievement> achievements)
      : achievements_(std::move(achievements)) {}
  DesktopPlayGames(const DesktopPlayGames&) = delete;
  DesktopPlayGames& operator=(const DesktopPlayGames&) = delete;
  // Hands over a change that still waits for its frame.
  ~DesktopPlayGames() override;

  void Activate(const Configuration& configuration) override;
  void SetDefaultLeaderboardForUI(const std::string& leaderboard_id) override {
    default_leaderboard_ = leaderboard_id;
  }

  bool IsAuthenticated() const override { return authenticated_; }
  void Authenticate(OnResult done) override;
  void SignOut() override { authenticated_ = false; }

  void LoadPlayerScore(const std::string& leaderboard_id,
                       std::function<void(std::int64_t)> done) override;
  void ReportScore(std::int64_t score, const std::string& leaderboard_id, OnResult done) override;
  void ReportProgress(const std::string& achievement_id, double progress, OnResult done) override;
  void ShowLeaderboardUI() override;

  std::int64_t BestScore(const std::string& leaderboard_id) const;
  const std::set<std::string>& Unlocked() const { return unlocked_; }

 private:
  void Load();
  // Whether no write of the file has failed since the last report. A change goes to the writer's
  // thread as one write for all the reports of a frame, in the next frame, or at once in a pause or
  // the quit, whose end waits for every file. A failure is logged at the next report, which tries
  // again.
  bool QueueHandOver();
  // Logs the writes that failed since the last look, and says whether any did.
  bool TakeFailures();
  void HandOver();

  std::vector<Achievement> achievements_;
  std::string default_leaderboard_;
  bool authenticated_ = false;
  std::map<std::string, std::int64_t> scores_;
  std::set<std::string> unlocked_;
  bool changed_ = false;
  bool hand_over_posted_ = false;
  std::optional<support::BackgroundFileWriter> writer_;
  // Set when the file is there but cannot be read: what changes then lasts only this session.
  bool left_alone_ = false;
  engine::Handle<engine::Object> card_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::platform
