#pragma once

#include <cstdint>
#include <string>

#include "contracts/analytics/event_data.h"

// The analytics events that tell of a game as a whole.
namespace duovex::game {

struct GameProgress {
  int score = 0;
  std::int64_t duration_ms = 0;
  int moves = 0;
  int lines_cleared = 0;
};

void SendStartEvent(bool new_game);

// Logs an error and sends nothing while a service that it needs is missing.
void TrackGameEvent(const std::string& type, const GameProgress& progress,
                    const contracts::EventData& extra_data);

// A record is reported once for its game, however often it rises: a stored flag says that the
// event is due, and processing sends it, if need be in a later run of the app.
void SetHighScoreEventFlag();
void ProcessHighScoreTrackEvent();

}  // namespace duovex::game
