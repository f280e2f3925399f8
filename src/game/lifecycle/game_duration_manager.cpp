/*
 * Adds up play time as stretches between a start and an end, with the start, the total and the
 * state kept in the store. StartSegment opens a stretch, and CloseSegment adds it to the total on
 * a pause, on completion, or after the fact when the app was killed during play. The member state_
 * guards the order of calls within one manager, while the stored copy tells a later run how the
 * last one ended.
 */
#include "game/lifecycle/game_duration_manager.h"

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "support/saturating.h"

namespace duovex::game {
namespace {

using engine::Console;
using engine::Time;
using enum DurationState;

constexpr std::string_view kGameStartTime = "GameStartTime";
constexpr std::string_view kGameDuration = "GameDuration";
constexpr std::string_view kGameLastActivity = "GameLastActivity";
constexpr std::string_view kGameDurationLastState = "GameDurationLastState";

// Shared by all managers, since each board brings its own and only the first start of a run may
// look for a killed game.
struct ThisRun {
  bool started_at_least_once = false;
};

contracts::IPersistencyService& Db() { return contracts::GameServices::GetDB(); }

// Adds the stretch from the stored start up to `end`, and returns the new total.
std::int64_t CloseSegment(std::int64_t end) {
  // With a start of 10,000, an end of 25,000 and a stored total of 60,000, the new total is
  // 75,000. Unreasonable stored values stop at the limits of the type and do not overflow.
  const std::int64_t stretch = support::SaturatingSubtract(end, Db().GetLong(kGameStartTime));
  const std::int64_t total = support::SaturatingAdd(Db().GetLong(kGameDuration), stretch);
  GameDurationManager::SetTotalGameDuration(total);
  return total;
}

bool WasKilledWhileRunning() {
  // A pause or a completion would have stored another state, and a completion also sets the start
  // to 0.
  return GameDurationManager::GetSavedState() == RUNNING && Db().GetLong(kGameStartTime) > 0;
}

}  // namespace

void GameDurationManager::BeginGameDuration(bool is_new_game) {
  if (state_ == RUNNING || state_ == PAUSED) {
    Console::LogWarning(
        "[GameDuration] To start new duration state should be NOT_RUNNING or STOPPED.");
    return;
  }
  // Done before the test below, so that a new game uses up the first start too.
  const bool first_of_run =
      !std::exchange(engine::Singleton<ThisRun>().started_at_least_once, true);
  if (!is_new_game && first_of_run && WasKilledWhileRunning()) {
    Console::Log(fmt::format(
        "[GameDuration] Game is loaded from Data. Calculated previous total duration is: {}",
        CloseSegment(GetLastActivity())));
  }
  StartSegment();
  Console::Log(fmt::format("[GameDuration] Game is started at: {}", Db().GetLong(kGameStartTime)));
}

void GameDurationManager::PauseGameDuration() {
  if (state_ != RUNNING) {
    Console::LogWarning("[GameDuration] To pause current duration state should be RUNNING.");
    return;
  }
  // The start stays in the store, but the PAUSED state keeps this stretch from being added again.
  CloseSegment(Time::UnixMilliseconds());
  SaveLastActivity();
  engine::Preferences::SetString("GamePauseAt", std::to_string(Time::UnixSeconds()));
  SetState(PAUSED);
}

void GameDurationManager::ContinueGameDuration() {
  if (state_ != PAUSED) {
    Console::LogWarning("[GameDuration] To continue current duration state should be PAUSED.");
    return;
  }
  StartSegment();
}

std::int64_t GameDurationManager::CompleteGameDuration() {
  if (state_ == STOPPED || state_ == NOT_RUNNING) {
    Console::LogWarning(
        "[GameDuration] To complete current duration state should be RUNNING or PAUSED.");
    return 0;
  }
  // From RUNNING this adds the open stretch. From PAUSED it only logs and returns, as that stretch
  // is already in the total.
  PauseGameDuration();
  const std::int64_t total = GetTotalGameDuration();
  Db().SetLong(kGameStartTime, 0);
  SetTotalGameDuration(0);
  Console::Log(fmt::format("[GameDuration] Game completed at: {} Total Duration: {}",
                           Time::UnixMilliseconds(), total));
  SetState(STOPPED);
  return total;
}

std::int64_t GameDurationManager::GetTotalGameDuration() const {
  return Db().GetLong(kGameDuration);
}

void GameDurationManager::SetTotalGameDuration(std::int64_t duration) {
  Db().SetLong(kGameDuration, duration);
}

std::int64_t GameDurationManager::GetLastActivity() { return Db().GetLong(kGameLastActivity); }

DurationState GameDurationManager::GetSavedState() {
  const int stored = Db().GetInt(kGameDurationLastState, -1);
  return stored == -1 ? NOT_RUNNING : static_cast<DurationState>(stored);
}

void GameDurationManager::SaveLastActivity() {
  Db().SetLong(kGameLastActivity, Time::UnixMilliseconds());
}

void GameDurationManager::StartSegment() {
  Db().SetLong(kGameStartTime, Time::UnixMilliseconds());
  // Without a fresh activity time, a kill right after the start would leave one older than the
  // start, and the recovered stretch would be negative.
  SaveLastActivity();
  SetState(RUNNING);
}

void GameDurationManager::SetState(DurationState state) {
  state_ = state;
  Db().SetInt(kGameDurationLastState, static_cast<int>(state));
}

}  // namespace duovex::game
