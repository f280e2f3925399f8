/*
 * Holds best scores and unlocked achievements in memory and mirrors them to a JSON file through a
 * background writer. Activate loads the file; a report that improves something sets changed_, and
 * QueueHandOver sees to it that HandOver writes both collections soon after. Callers get their
 * answers through posted callbacks, and reports and score queries depend on authenticated_, which
 * Authenticate sets and SignOut clears.
 */
#include "platform/play_games/desktop_play_games.h"

#include <filesystem>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "engine/io/data_file.h"
#include "platform/play_games/leaderboard_card.h"
#include "support/files.h"
#include "support/json.h"
#include "support/writer_threads.h"

namespace duovex::platform {
namespace {

std::filesystem::path File() { return engine::Runtime::DataFolder() / DesktopPlayGames::kFileName; }

bool SignInSucceeds() {
  return engine::Device::IsNetworkReachable() && engine::Setting("playGames.signIn") == "succeed";
}

// The value is bound when the call is made, so the callback hears the state of that moment even if
// it has changed by the time it runs.
template <class Callback, class Value>
void AnswerLater(Callback callback, Value value) {
  engine::Runtime::Post(std::bind_front(std::move(callback), value));
}

}  // namespace

void DesktopPlayGames::Activate(const Configuration& /*configuration*/) { Load(); }

void DesktopPlayGames::Load() {
  engine::DataFile file = engine::ReadDataFile(File(), kLargestFile);
  if (file.text) {
    try {
      // Text that does not parse makes value() throw and a missing key makes at() throw, so both
      // end in the handler below.
      const support::JsonValue json = support::ParseJson(*file.text).value();
      json.at("scores").get_to(scores_);
      json.at("achievements").get_to(unlocked_);
    } catch (const std::exception&) {
      // Signing in posts the high score, which earns everything again.
      engine::SetAsideDamaged(File(), file);
    }
  }
  left_alone_ = !file.writable;
  writer_.emplace(File(), std::move(file.text));
}

DesktopPlayGames::~DesktopPlayGames() {
  // The quit may find room that the last write lacked.
  changed_ |= TakeFailures();
  HandOver();
}

bool DesktopPlayGames::TakeFailures() {
  bool failed = false;
  // There is no writer before Activate or the first hand-over, and so nothing that could have
  // failed.
  if (writer_) {
    for (const std::error_code& error : writer_->TakeResults()) {
      if (!error) continue;
      engine::Console::LogError("Cannot write " + File().string() + ": " + error.message());
      failed = true;
    }
  }
  return failed;
}

bool DesktopPlayGames::QueueHandOver() {
  if (left_alone_) return true;
  const bool failed = TakeFailures();
  // A failed write marks the data as changed again, which is what makes this report retry it.
  changed_ |= failed;
  if (changed_ && support::WriteHold::Active()) {
    HandOver();
  } else if (changed_ && !std::exchange(hand_over_posted_, true)) {
    // The first change of a frame finds the flag false and posts; later ones find it true and join
    // the same write, so three reports cost one.
    engine::Runtime::Post(lifetime_.Guard([this] {
      hand_over_posted_ = false;
      HandOver();
    }));
  }
  return !failed;
}

void DesktopPlayGames::HandOver() {
  // Taking the flag down here makes a posted hand-over do nothing when another has already written
  // the change.
  if (left_alone_ || !std::exchange(changed_, false)) return;
  if (!writer_) writer_.emplace(File(), support::ReadFile(File(), kLargestFile));
  const support::JsonValue json = {{"scores", scores_}, {"achievements", unlocked_}};
  writer_->Write([text = support::DumpJson(json, 2)] { return text; });
}

void DesktopPlayGames::Authenticate(OnResult done) {
  // The capture runs SignInSucceeds now, so losing the network before the posted call does not
  // alter the outcome.
  engine::Runtime::Post(lifetime_.Guard([this, done = std::move(done), success = SignInSucceeds()] {
    authenticated_ = success;
    done(authenticated_);
  }));
}

std::int64_t DesktopPlayGames::BestScore(const std::string& leaderboard_id) const {
  const auto found = scores_.find(leaderboard_id);
  return found == scores_.end() ? 0 : found->second;
}

void DesktopPlayGames::LoadPlayerScore(const std::string& leaderboard_id,
                                       std::function<void(std::int64_t)> done) {
  AnswerLater(std::move(done), authenticated_ ? BestScore(leaderboard_id) : 0);
}

void DesktopPlayGames::ReportScore(std::int64_t score, const std::string& leaderboard_id,
                                   OnResult done) {
  // An unknown leaderboard counts as 0, so a first report of 0 stores nothing. With a best of 50,
  // another 50 is ignored and 51 is kept.
  if (authenticated_ && score > BestScore(leaderboard_id)) {
    scores_[leaderboard_id] = score;
    changed_ = true;
  }
  // QueueHandOver also runs when the score is no better, so that a failed write is noticed and
  // tried again. Signed out, it is skipped and the answer is false.
  AnswerLater(std::move(done), authenticated_ && QueueHandOver());
}

void DesktopPlayGames::ReportProgress(const std::string& achievement_id, double progress,
                                      OnResult done) {
  // Lower progress is not kept: 99.9 leaves no trace. insert says whether the id is new, so a
  // repeated unlock causes no write, and |= preserves a change that still waits.
  if (authenticated_ && progress >= 100) changed_ |= unlocked_.insert(achievement_id).second;
  AnswerLater(std::move(done), authenticated_ && QueueHandOver());
}

void DesktopPlayGames::ShowLeaderboardUI() {
  // Nothing here clears card_, so showing the card again relies on the handle turning false once
  // the card has destroyed itself.
  if (card_ || !authenticated_) return;
  std::vector<AchievementRow> rows;
  // Rows follow the list given at construction; an unlocked id that is not in it gets no row.
  for (const Achievement& achievement : achievements_) {
    rows.push_back({achievement.title, unlocked_.contains(achievement.id)});
  }
  card_ = ShowLeaderboardCard(BestScore(default_leaderboard_), rows);
}

}  // namespace duovex::platform
