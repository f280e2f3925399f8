#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/lifecycle/iscreens.h"
#include "game/records/records.h"
#include "support/signal.h"

namespace duovex::framework {
class EventPayload;
}

namespace duovex::game {

class Board;

// The root of the scene. It brings up the UI, resumes a saved game, makes and destroys boards as
// the player starts and leaves games, and answers the app's pause, resume and quit.
class Game : public engine::Component {
 public:
  explicit Game(std::unique_ptr<IScreens> screens);

  // Null until the services are ready.
  static Game* GetInstance();
  // The instance's board, if there is one.
  static Board* CurrentBoard();

  // Call once, when every service has started. Until then the root does nothing.
  void OnServicesReady();

  IScreens& Screens() const { return *screens_; }
  // An ended board stays on screen until the player goes home or plays again.
  Board* GetCurrentBoard() const;
  bool IsCurrentlyInGameMode() const { return GetCurrentBoard() != nullptr; }

  void InitUi(bool has_save);
  void LoadSavedOrShowMenu();
  // The record must be valid.
  void StartGame(const GameData& data, bool new_game);
  void EndGame(bool back, bool game_over, bool did_restart);
  void SaveInProgress();

  // Switches the UI and the board's controls together, for an animation that must not be disturbed.
  void ToggleInteractivity(bool active);

  // The game that was left for the menu, which the next play resumes.
  const std::optional<GameData>& LastBoardGameData() const { return last_board_; }
  void SetLastBoardGameData(GameData data) { last_board_ = std::move(data); }

  // The last board that ended, for the picture of it.
  const std::optional<GameData>& GetLastBoardGameDataForScreenshot() const { return screenshot_; }
  void SaveScreenshotData(GameData data) { screenshot_ = std::move(data); }

  // Reports the stars earned since the last report, if any.
  void SendNecessaryAnalyticsEvents();
  void SendEndSessionTracker(const std::string& source_type);

  void OnApplicationPause(bool paused) override;

  // Restarts the power-ups' waits. The root itself never raises it.
  support::Signal<> on_long_pause;

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void InitStart();
  void StartNewGame(bool did_restart);
  void OnPlayClicked(const framework::EventPayload& payload);
  void SwitchControls(bool on);
  void RefreshAds(bool paused);
  std::string EndSessionSource() const;

  std::unique_ptr<IScreens> screens_;
  engine::Handle<Board> board_;
  std::optional<GameData> last_board_;
  std::optional<GameData> screenshot_;
  bool started_ = false;
  bool pause_recorded_ = false;
  int session_games_started_ = 0;
  int session_games_ended_ = 0;
  support::ScopedConnection config_ready_;
  support::ScopedConnection restart_when_lost_;
  support::Connections listeners_;
};

}  // namespace duovex::game
