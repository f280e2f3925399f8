#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "contracts/analytics/event_data.h"
#include "engine/scene/component.h"
#include "game/board/achievements_controller.h"
#include "game/board/score_controller.h"
#include "game/bus/message_bus.h"
#include "game/grid/grid_vx.h"
#include "game/lifecycle/game_duration_manager.h"
#include "game/records/records.h"
#include "support/signal.h"

namespace duovex::game {

class Controller;
class Game;
class PieceTray;
struct GameEnding;
struct PlacedPieceData;

// One game, from its start until the player leaves it: the grid, the tray, the score and the
// input, and the update that follows every move. Game makes and destroys boards; anyone else who
// keeps one keeps an engine::Handle.
class Board : public engine::Component, public Subscriber {
 public:
  explicit Board(Game& game) : game_(game) {}

  // The record must be valid.
  void Init(const GameData& data, bool new_game);
  // Destroys the board's scene object and all that is on it.
  void Destroy();

  // The width that the camera must show, and how far a held piece is lifted above the finger.
  static constexpr float GetCameraSize() { return 2 * GridVx::GetMaxMargin(); }
  static constexpr float GetDragShift() { return GridVx::GetMaxMargin() / 3; }

  // How many fresh games were started on this install; 1 before the first as well.
  static int GetGameIndex();
  static int GetGameCount() { return GetGameIndex(); }
  // The lines cleared in the current game.
  static int GetDestroyLineCount();

  MessageBus& GetMessageBus() { return bus_; }
  GridVx& Grid() const { return *grid_; }
  PieceTray& Tray() const { return *tray_; }
  GameDurationManager& DurationManager() { return duration_; }
  int Score() const { return score_->Score(); }
  int GameMoveCount() const { return move_count_; }
  bool InProgress() const { return in_progress_; }
  bool IsFlipAnimationPlaying() const { return flip_playing_; }
  bool IsPauseOpen() const { return pause_open_; }
  GameData GetGameData() const;

  // Two disables need two enables, but an enable while the controls are on is not counted. The
  // panels send unbalanced pairs and rely on that.
  void EnableControls();
  void DisableControls();
  bool ControlsEnabled() const { return static_cast<bool>(controller_); }

  bool IsPlacementAvailable(Piece& piece) const;
  void OnPiecePlaced();
  void OnPieceRemovedFromTray() { UpdateBoard(); }
  // Saves before refilling, so a record written after a batch's last piece has three empty slots.
  void UpdateBoard();
  // Saves the undone game at once, although the grid and the tray take a moment to show it.
  void ModifyBoardOnUndo(const GameData& before, const PlacedPieceData& placed,
                         std::function<void()> on_complete);
  void SaveMoveCount() const;

  bool IsContinueAllowed() const;
  // What the rewarded video buys: the board is inverted and dealt pieces that fit.
  void ContinueAfterRv();
  // Ends the game. Leaving the game-over panel calls it a second time, with other flags.
  void GameOver(bool back, bool game_over, bool did_restart);
  // Records the score if it is a new best.
  void UpdateScoreDB() const;

  // Tracks an event with the state of the game. Throws if `extra_data` repeats one of its keys.
  void SendGameEvent(const std::string& type, std::int64_t total_game_duration_ms,
                     const contracts::EventData& extra_data = {}) const;

  void OnEvent(const Event& event) override;
  void OnApplicationPause(bool paused) override;

 private:
  void InitComponents(const GameData& data);
  void StartGame(bool new_game);
  void ListenToScreens();
  void UpdateUI() const;
  void CheckGameOver();
  void ResetCounters();

  // In board_ending.cpp.
  void TryContinueRv();
  void FlipAnimationEnd();
  void TrackEnding(const GameEnding& ending, std::int64_t duration_ms) const;

  Game& game_;
  MessageBus bus_;
  std::optional<ScoreController> score_;
  std::optional<AchievementsController> achievements_;
  GameDurationManager duration_;
  GridVx* grid_ = nullptr;
  PieceTray* tray_ = nullptr;
  engine::Handle<Controller> controller_;
  int controller_destroy_count_ = 0;
  int move_count_ = 0;
  // While an undo shows the cleared lines again, the grid and the tray make no valid game.
  std::optional<GameData> undoing_to_;
  bool in_progress_ = false;
  bool flip_playing_ = false;
  bool used_rv_continue_ = false;
  bool has_continue_panel_ = false;
  bool pause_open_ = false;
  support::Connections listeners_;
};

}  // namespace duovex::game
