/*
 * Builds the analytics events of a game and hands them to the analytics service, with numbers
 * turned into text. Events about a running or ended game go through TrackGameEvent, which joins a
 * snapshot of the progress with the caller's extra fields. The start event carries only its type,
 * the skin and perhaps the stars. The record event is split in two around a stored flag, so the
 * score must be saved before the flag is processed.
 */
#include "game/board/game_analytics.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/istar.h"
#include "contracts/services/itheme_service.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "game/lifecycle/config.h"
#include "support/enum_names.h"
#include "support/numbers.h"

namespace duovex::game {
namespace {

using contracts::EventData;
using contracts::GameServices;

constexpr std::string_view kHighScoreEventFlag = "HighScoreEventFlag";

std::string SkinId() {
  return support::EnumName(GameServices::GetThemeService().GetCurrentTheme());
}

// To a tenth of a second; a half goes to the even tenth.
std::string SecondsText(std::int64_t milliseconds) {
  // For example, 1250 ms is 12.5 tenths and becomes 1.2, while 1350 ms is 13.5 tenths and becomes
  // 1.4.
  return support::FormatDouble(std::nearbyint(static_cast<double>(milliseconds) / 100) / 10);
}

EventData CommonPayload(const GameProgress& progress) {
  EventData data{
      {"score", std::to_string(progress.score)},
      {"duration", SecondsText(progress.duration_ms)},
      {"moves_count", std::to_string(progress.moves)},
      {"skin_id", SkinId()},
      {"lines_cleared", std::to_string(progress.lines_cleared)},
      {"internet_availability", engine::Device::IsNetworkReachable() ? "true" : "false"}};
  if (Config::IsStarSystemEnabled()) {
    const contracts::IStar& stars = GameServices::GetStarService();
    // Read at the time of sending, so a caller that resets the count for the game must send its
    // event first.
    data.Set("star_earn", std::to_string(stars.GetStarCountPerGame()));
    data.Set("star_count", std::to_string(stars.GetStarCount()));
  }
  return data;
}

}  // namespace

void SendStartEvent(bool new_game) {
  EventData data{{"type", new_game ? "newg" : "midg"}, {"skin_id", SkinId()}};
  if (Config::IsStarSystemEnabled()) {
    data.Set("star_count", std::to_string(GameServices::GetStarService().GetStarCount()));
  }
  GameServices::GetAnalytics().TrackEvent("start", data);
}

void TrackGameEvent(const std::string& type, const GameProgress& progress,
                    const EventData& extra_data) {
  // Checked before the payload is built, since building it already calls the theme service and,
  // with stars enabled, the star service.
  if (!GameServices::HasThemeService() || !GameServices::HasStarService() ||
      !GameServices::HasGameConfig() || !GameServices::HasAnalytics()) {
    engine::Console::LogError(
        "To send a GameEvent, ThemeService, StartService, Analytics and GameConfig services "
        "should be ready.");
    return;
  }
  EventData data = CommonPayload(progress);
  for (const auto& [key, value] : extra_data) {
    // An extra field may not replace a common one: "step" is added, but "score" throws before
    // anything is sent. The star keys clash only while the star system is enabled.
    if (!data.TryAdd(key, value)) throw std::invalid_argument("The event already has " + key);
  }
  GameServices::GetAnalytics().TrackEvent(type, data);
}

void SetHighScoreEventFlag() {
  contracts::IPersistencyService& db = GameServices::GetDB();
  if (!db.GetBool(kHighScoreEventFlag)) db.SetBool(kHighScoreEventFlag, true, /*flush=*/true);
}

void ProcessHighScoreTrackEvent() {
  contracts::IPersistencyService& db = GameServices::GetDB();
  if (!db.GetBool(kHighScoreEventFlag)) return;
  GameServices::GetAnalytics().TrackEvent(
      "highscore", {{"score", std::to_string(GameServices::GetHighScore().GetHighScore())}});
  // Cleared only after the send, so if TrackEvent throws, the event stays due.
  db.SetBool(kHighScoreEventFlag, false, /*flush=*/true);
}

}  // namespace duovex::game
