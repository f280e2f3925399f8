#pragma once

#include <cstdint>

namespace duovex::game {

// Stored as its number.
enum class DurationState { NOT_RUNNING = 0, RUNNING = 1, PAUSED = 2, STOPPED = 3 };

// How long the current game has really been played, in milliseconds. Each board has its own
// manager, but the figures are in the store, so they carry over trips to the menu and restarts.
// A call in the wrong state logs a warning and does nothing.
class GameDurationManager {
 public:
  DurationState State() const { return state_; }

  void BeginGameDuration(bool is_new_game);
  void PauseGameDuration();
  void ContinueGameDuration();
  // Returns the game's total, and starts the next game from 0.
  std::int64_t CompleteGameDuration();

  // Up to the last pause: the running stretch is left out.
  std::int64_t GetTotalGameDuration() const;
  static void SetTotalGameDuration(std::int64_t duration);
  // What the store remembers, also of an earlier run of the app.
  static std::int64_t GetLastActivity();
  static DurationState GetSavedState();

  // Should the app be killed, play is counted up to the last call of this.
  void SaveLastActivity();

 private:
  void StartSegment();
  void SetState(DurationState state);

  DurationState state_ = DurationState::NOT_RUNNING;
};

}  // namespace duovex::game
