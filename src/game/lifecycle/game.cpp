/*
 * Carries the scene root from service start-up to a running board and back to the menu.
 * OnServicesReady leads to InitStart, at once or when the configuration is ready, and that either
 * migrates old data or resumes the saved game. From then on UI events drive it: a play click
 * starts a board through StartGame, and EndGame closes it. Between boards, last_board_ holds the
 * game that the next play resumes and screenshot_ the one that ended last.
 */
#include "game/lifecycle/game.h"

#include <algorithm>
#include <utility>

#include "contracts/services/game_services.h"
#include "contracts/services/ichallenge.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/itheme_service.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "engine/graphics/camera.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "framework/events/ui_bridge.h"
#include "game/board/board.h"
#include "game/lifecycle/config.h"
#include "game/lifecycle/old_data_migration.h"
#include "game/undo/undo_command_manager.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using engine::Console;
using framework::EventPayload;
using framework::GameEvent;
using framework::UIBridge;
using framework::UIEvent;

constexpr std::string_view kResourceKeyCanvas = "UI/Prefabs/Canvas";
constexpr std::string_view kResourceKeyCanvasStarSystem = "UI/Prefabs/CanvasStarSystem";

void OnThemeChange() {
  engine::Camera::Main().background = GameServices::GetThemeService().GetBackgroundColor();
}

// The board and a tenth more across, on a screen of at least 1.8 to 1.
void SetOrthoSize() {
  // A screen of 2 to 1 keeps its 2, while one of 4 to 3 is raised from 1.33 to 1.8, which gives
  // 1.8 * 0.5 * 1.1 = 0.99 of the camera size.
  const float aspect = std::max(engine::Screen::kSize.y / engine::Screen::kSize.x, 1.8f);
  engine::Camera::Main().orthographic_size = aspect * Board::GetCameraSize() * 0.5f * 1.1f;
}

// Takes the saved game out of the store. The board's first update puts it back within the same
// frame, so the disk is never without it.
std::optional<GameData> TakeSavedGame() {
  contracts::IGameSetting& saves = GameServices::GetGameSettings();
  if (!saves.HasSavedGame()) return std::nullopt;
  GameData data = saves.GetSavedGameData();
  // The service checks the record, and drops one that is damaged.
  if (!saves.HasSavedGame()) return std::nullopt;
  saves.ClearSave();
  return data;
}

}  // namespace

Game::Game(std::unique_ptr<IScreens> screens) : screens_(std::move(screens)) {}

Game* Game::GetInstance() { return engine::Singleton<engine::Handle<Game>>().Get(); }

Board* Game::CurrentBoard() { return GetInstance() ? GetInstance()->GetCurrentBoard() : nullptr; }

Board* Game::GetCurrentBoard() const { return board_.Get(); }

void Game::Awake() {
  engine::Runtime::SetTargetFrameRate(60);
  Owner().AddChild("UndoCommandManager").Add<UndoCommandManager>();
}

void Game::OnServicesReady() {
  Config::Initialize();
  // Pause, focus and quit calls are ignored until this is set, because their handlers use the
  // services.
  started_ = true;
  engine::Singleton<engine::Handle<Game>>() = this;
  listeners_ += GameServices::GetThemeService().AddListener(&OnThemeChange);
  OnThemeChange();

  contracts::IGameConfig& config = GameServices::GetGameConfig();
  if (config.IsReady()) {
    InitStart();
    Console::Log("^^^^^ check migration start InitStart ");
    return;
  }
  config_ready_ = config.AddReadyListener([this] {
    // InitStart builds the UI and adds listeners, so a second ready signal must not reach it.
    config_ready_.Disconnect();
    InitStart();
    Console::Log("^^^^^ check migration OnGameConfigReady InitStart ");
  });
  Console::Log("^^^^^ check migration start OnGameConfigReady add listener");
}

void Game::InitStart() {
  Console::Log("^^^^^ check migration init start");
  // True means that the migration has already built the UI, and perhaps started a board, so
  // neither may be done again here.
  if (OldDataMigration::CheckMigration(*this)) {
    Console::Log("^^^^^ check migration InitStart don't init ui");
  } else {
    LoadSavedOrShowMenu();
  }
  listeners_ += UIBridge::AddListener(
      UIEvent::PlayClicked, [this](const EventPayload& payload) { OnPlayClicked(payload); });
  // "isEnabled" speaks of the UI: while a layer of it is up, the board takes no input.
  listeners_ += UIBridge::AddListener(
      UIEvent::UIEnableChanged,
      [this](const EventPayload& payload) { SwitchControls(!payload.Get<bool>("isEnabled")); });
  listeners_ += UIBridge::AddListener(UIEvent::EndGame, [this](const EventPayload& payload) {
    EndGame(payload.Get<bool>("back"), payload.Get<bool>("gameOver"), /*did_restart=*/false);
  });
}

void Game::LoadSavedOrShowMenu() {
  const std::optional<GameData> saved = TakeSavedGame();
  // The canvas comes first, so that it exists when StartGame publishes its events.
  InitUi(saved.has_value());
  Console::Log("^^^^^ check migration InitStart init ui");
  if (saved) StartGame(*saved, /*new_game=*/false);
}

void Game::InitUi(bool has_save) {
  screens_->CreateUi(
      Config::IsStarSystemEnabled() ? kResourceKeyCanvasStarSystem : kResourceKeyCanvas, has_save);
}

void Game::StartGame(const GameData& data, bool new_game) {
  last_board_.reset();
  screenshot_.reset();
  board_ = Owner().AddChild("Board").Add<Board>(*this);
  board_->Init(data, new_game);
  // The tray tells a resumed game from a fresh one. Only a fresh one counts as started in this
  // session.
  if (data.current_pieces) {
    UIBridge::PublishEvent(UIEvent::LoadFromSave);
    board_->UpdateScoreDB();
  } else {
    UIBridge::PublishEvent(UIEvent::GameCleanStart);
    ++session_games_started_;
  }
  SetOrthoSize();
  GameServices::GetChallenge().SetIsInChallenge(false);
}

void Game::StartNewGame(bool did_restart) {
  Console::Log("[Currently staring new game.");
  const bool new_game = did_restart || !last_board_;
  // value_or hands over a copy, and StartGame relies on that: it resets last_board_ before it
  // reads the record, so a reference into last_board_ would be left dangling.
  StartGame(last_board_.value_or(GameServices::GetGameSettings().GetDefaultGameData()), new_game);
}

// Without a board, play starts or resumes a game at once. With one, the board is ended first, and
// the new game starts from the GameLost listener, which has to be in place before EndGame is
// called.
void Game::OnPlayClicked(const EventPayload& payload) {
  if (!board_) {
    StartNewGame(/*did_restart=*/false);
    return;
  }
  Console::Log("[Currently in game mode.");
  const bool restart = payload.Get<bool>("restart");
  // The next game waits until this one has announced its end, which may follow an interstitial.
  restart_when_lost_ = UIBridge::AddListener(GameEvent::GameLost, [this, restart] {
    Console::Log("[Currently game lost handler worked.");
    // The delayed call lets the code that raised GameLost finish, including the Destroy at the end
    // of EndGame. If a board is there by then, no second one is made.
    engine::tween::DelayedCall(Owner(), 0, [this, restart] {
      if (!board_) StartNewGame(restart);
    });
    restart_when_lost_.Disconnect();
  });
  EndGame(/*back=*/false, payload.Get<bool>("gameOver"), restart);
}

// Ends the board in one of three ways. Leaving it unfinished keeps its record in last_board_ for
// the next play; a lost or restarted game leaves last_board_ empty, so the next play begins from
// the default data. The picture is taken in all three.
void Game::EndGame(bool back, bool game_over, bool did_restart) {
  if (!board_) return;
  Board& board = *board_;
  board.UpdateScoreDB();
  last_board_.reset();
  ++session_games_ended_;
  screenshot_ = board.GetGameData();
  if (!game_over && !did_restart) {
    last_board_ = screenshot_;
    board.SaveMoveCount();
  }
  // Going back also writes the game to disk, so it outlives the app. This reads the live board and
  // so must come before GameOver and Destroy.
  if (back && !game_over) SaveInProgress();
  board.GameOver(back, game_over, did_restart);
  board.Destroy();
}

void Game::SaveInProgress() {
  // During a flip nothing is written, and whatever the store holds stays as it is.
  if (!board_ || !board_->InProgress() || board_->IsFlipAnimationPlaying()) return;
  board_->SaveMoveCount();
  // Flushed at once, because the app may not run again after a pause or a quit.
  GameServices::GetGameSettings().SaveGame(board_->GetGameData(), /*flush=*/true);
  board_->UpdateScoreDB();
}

void Game::ToggleInteractivity(bool active) {
  // The controls go first: a held piece that they let go of switches the UI on.
  SwitchControls(active);
  UIBridge::PublishEvent(GameEvent::DisableUI, {{"isActive", active}});
}

void Game::SwitchControls(bool on) {
  if (!board_) return;
  if (on) {
    board_->EnableControls();
  } else {
    board_->DisableControls();
  }
}

}  // namespace duovex::game
