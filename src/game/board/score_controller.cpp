/*
 * Turns bus events into points and publishes each new total as ScoreUpdate. OnEvent works out the
 * points, and AddScore is the single path that adds them. The first total of 1000 or more is also
 * reported through the board, once per stored database and not once per game.
 */
#include "game/board/score_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "game/board/board.h"

namespace duovex::game {
namespace {

using contracts::GameServices;

constexpr std::string_view kPass1000ScoreTracked = "Pass1000ScoreTracked";

// Sums 10, 20, 30 and so on: three lines give 10 * 3 * 4 / 2 = 60.
int LinePoints(int lines) { return 10 * lines * (lines + 1) / 2; }

}  // namespace

ScoreController::ScoreController(MessageBus& bus, Board& board)
    : bus_(bus),
      board_(board),
      pass_1000_score_tracked_(GameServices::GetDB().GetBool(kPass1000ScoreTracked)) {
  for (Topic topic : {Topic::BlocksPlace, Topic::BlockKill, Topic::DestroyLine, Topic::AddScore}) {
    bus_.Subscribe(topic, *this);
  }
}

void ScoreController::AddScore(int points) {
  // Added in 64 bits, so a huge total stops at the int maximum instead of overflowing.
  score_ = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{score_} + points, std::numeric_limits<int>::max()));
  bus_.Publish({Topic::ScoreUpdate, this, ScoreData{score_}});
  if (score_ < 1000 || pass_1000_score_tracked_) return;
  // Set before the event goes out, so later points do not report it again.
  pass_1000_score_tracked_ = true;
  GameServices::GetDB().SetBool(kPass1000ScoreTracked, true, /*flush=*/true);
  board_.SendGameEvent("1000_score_reached", board_.DurationManager().GetTotalGameDuration());
}

void ScoreController::OnEvent(const Event& event) {
  if (event.topic == Topic::BlocksPlace) {
    AddScore(static_cast<int>(std::get<BlocksPlaceData>(event.data).blocks.size()));
  } else if (event.topic == Topic::DestroyLine) {
    AddScore(LinePoints(static_cast<int>(std::get<DestroyLineData>(event.data).strings.size())));
  } else if (event.topic == Topic::AddScore) {
    AddScore(std::get<ScoreData>(event.data).score);
  }
}

}  // namespace duovex::game
