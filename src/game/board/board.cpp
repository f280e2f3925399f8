/*
 * Runs one game from a saved or fresh record. Init builds the score, grid and tray, starts the
 * clock and controls, and then makes a first update. From then on a placed piece leads to
 * UpdateBoard, which clears lines, saves, refills an empty tray and looks for the end of the game.
 * An undo takes its own path through ModifyBoardOnUndo, and the move and line counts live in the
 * database between sessions.
 */
#include "game/board/board.h"

#include <string_view>
#include <utility>

#include "contracts/ads/iad_manager.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/istar.h"
#include "engine/scene/object.h"
#include "framework/events/ui_bridge.h"
#include "game/board/game_analytics.h"
#include "game/lifecycle/game.h"
#include "game/pieces/controller.h"
#include "game/pieces/piece.h"
#include "game/pieces/piece_tray.h"
#include "game/undo/undo_command_manager.h"
#include "support/saturating.h"

namespace duovex::game {
namespace {

using contracts::Effect;
using contracts::GameServices;
using framework::GameEvent;
using framework::UIBridge;
using framework::UIEvent;

constexpr std::string_view kMoveCount = "GameMoveCount";
constexpr std::string_view kGameIndex = "GameIndex";
constexpr std::string_view kDestroyLine = "GameDestroyLine";

void IncreaseGameIndex() {
  contracts::IPersistencyService& db = GameServices::GetDB();
  // The default is 0 here but 1 in GetGameIndex, so the first game stores 1 and a read before it
  // also gives 1.
  db.SetInt(kGameIndex, support::SaturatingAdd(db.GetInt(kGameIndex, 0), 1));
  GameServices::GetStarService().ResetStarCountPerGame();
}

}  // namespace

int Board::GetGameIndex() { return GameServices::GetDB().GetInt(kGameIndex, 1); }

int Board::GetDestroyLineCount() { return GameServices::GetDB().GetInt(kDestroyLine); }

// The order matters: the index goes up before the game starts, and the score, grid and tray must
// exist before StartGame and UpdateBoard use them.
void Board::Init(const GameData& data, bool new_game) {
  ProcessHighScoreTrackEvent();
  if (new_game) IncreaseGameIndex();
  InitComponents(data);
  StartGame(new_game);
  UpdateBoard();
  ListenToScreens();
  GameServices::GetAdManager().ShowBanner();
}

void Board::InitComponents(const GameData& data) {
  bus_.Subscribe(Topic::DestroyLine, *this);
  score_.emplace(bus_, *this).AddScore(data.starting_score);
  achievements_.emplace(bus_);
  has_continue_panel_ = game_.Screens().SetContinueBoard(*this);
  grid_ = &GridVx::NewGrid(data.initial_blocks, Owner(), bus_);
  tray_ = &PieceTray::NewPieceTray(data.pieces, data.current_pieces, *this);
  used_rv_continue_ = data.used_rv_continue;
}

void Board::StartGame(bool new_game) {
  duration_.BeginGameDuration(new_game);
  // Read from storage for a new game too, so a fresh count depends on ResetCounters having stored
  // 0.
  move_count_ = GameServices::GetDB().GetInt(kMoveCount);
  in_progress_ = true;
  EnableControls();
  UIBridge::PublishEvent(GameEvent::GameStarted);
  // A new game had its stars reset in IncreaseGameIndex, so only a resumed one loads them.
  if (!new_game) GameServices::GetStarService().LoadStarEarnPerGame();
  SendStartEvent(new_game);
  GameServices::GetAdManager().ShowBanner();
}

void Board::ListenToScreens() {
  listeners_ += UIBridge::AddListener(UIEvent::BackClicked, [this] { UpdateScoreDB(); });
  listeners_ += UIBridge::AddListener(UIEvent::PauseClicked, [this] {
    duration_.PauseGameDuration();
    pause_open_ = true;
  });
  listeners_ +=
      UIBridge::AddListener(UIEvent::RotatePowerUpClicked, [this] { tray_->RotatePieces(); });
  listeners_ += UIBridge::AddListener(UIEvent::PauseMenuDismissed, [this] {
    duration_.ContinueGameDuration();
    pause_open_ = false;
  });
}

void Board::Destroy() {
  DisableControls();
  // The listeners capture this, so they go before the object does.
  listeners_.Clear();
  Owner().Destroy();
}

GameData Board::GetGameData() const {
  // During an undo the record to return to stands in for the live grid and tray.
  if (undoing_to_) return *undoing_to_;
  return {.initial_blocks = grid_->GetCurrentBlocks(),
          .pieces = tray_->GetPieces(),
          .current_pieces = tray_->GetCurrentPieces(),
          .starting_score = Score(),
          .used_rv_continue = used_rv_continue_};
}

void Board::EnableControls() {
  if (controller_) return;
  // The count is -1 while the controls are on. One disable makes it 0, and the next enable takes
  // it back to -1 and adds a controller. Two disables make it 1, so the first enable only reaches
  // 0 and adds nothing; the second does.
  if (--controller_destroy_count_ != 0) controller_ = Owner().Add<Controller>(*this);
}

void Board::DisableControls() {
  if (controller_) {
    // Dropped while the controller still exists, so that no piece stays in hand without one.
    controller_->DropPieceIfHolding();
    controller_->Destroy();
  }
  ++controller_destroy_count_;
}

bool Board::IsPlacementAvailable(Piece& piece) const { return piece.CheckAvailable(*grid_); }

void Board::OnPiecePlaced() {
  // Counted before the update, so the save includes this move. PiecePlaced goes out last, when
  // lines are cleared and the score is published.
  move_count_ = support::SaturatingAdd(move_count_, 1);
  UpdateBoard();
  UIBridge::PublishEvent(GameEvent::PiecePlaced);
}

void Board::UpdateBoard() {
  // Lines are cleared first, so that the published score, the saved record and the search for a
  // move see the grid without them.
  grid_->HitComplete();
  UpdateUI();
  SaveMoveCount();
  GameServices::GetGameSettings().SaveGame(GetGameData(), /*flush=*/true);
  CheckGameOver();
  duration_.SaveLastActivity();
}

void Board::UpdateUI() const {
  UIBridge::PublishEvent(GameEvent::ScoreUpdate, {{"score", Score()}});
}

void Board::CheckGameOver() {
  // Refilled before the search for a move, since an empty tray would offer none.
  if (tray_->GetPieceCount() == 0) {
    // A batch that an undo took back is dealt again, so undoing is no way to fish for pieces.
    if (const auto put_aside = UndoCommandManager::Instance().PopTrayBatch()) {
      tray_->NewBatch(*put_aside);
    } else {
      tray_->NewBatch();
    }
  }
  if (tray_->HasAvailableMove(*grid_)) return;
  // A score equal to the best counts as an ordinary ending. The comparison uses the stored best,
  // which this method does not change.
  const bool is_best = Score() > GameServices::GetHighScore().GetHighScore();
  GameServices::GetAudio().PlayEffect(is_best ? Effect::kGameOverHiScore : Effect::kGameOver);
  TryContinueRv();
}

void Board::ModifyBoardOnUndo(const GameData& before, const PlacedPieceData& placed,
                              std::function<void()> on_complete) {
  move_count_ = support::SaturatingSubtract(move_count_, 1);
  score_->SetScore(before.starting_score);
  UpdateUI();
  // Set before the grid starts its undo, because the completion callback clears it. Until then
  // GetGameData, and so the save below, gives the earlier record.
  undoing_to_ = before;
  grid_->UndoGridBlocks(before.initial_blocks, placed.placed_blocks,
                        [this, before, placed, on_complete = std::move(on_complete)] {
                          undoing_to_.reset();
                          tray_->UndoTrayPiece(
                              placed.piece_data, placed.piece_world_position, placed.index,
                              before.current_pieces.value_or(Batch()), on_complete);
                        });
  used_rv_continue_ = before.used_rv_continue;
  // The undo is spent once it has begun, so the undone game must reach the disk with it.
  SaveMoveCount();
  GameServices::GetGameSettings().SaveGame(GetGameData(), /*flush=*/true);
}

void Board::SaveMoveCount() const { GameServices::GetDB().SetInt(kMoveCount, move_count_); }

void Board::ResetCounters() {
  move_count_ = 0;
  SaveMoveCount();
  // Only this second write asks for a flush, once both counts are set.
  GameServices::GetDB().SetInt(kDestroyLine, 0, /*flush=*/true);
  GameServices::GetStarService().ResetStarCountPerGame();
}

void Board::OnEvent(const Event& event) {
  // The board subscribes to DestroyLine alone; an event with other data would make std::get throw.
  // The lines add up in the database: 5 stored and 2 in the event give 7.
  const int lines = static_cast<int>(std::get<DestroyLineData>(event.data).strings.size());
  GameServices::GetDB().SetInt(kDestroyLine, support::SaturatingAdd(GetDestroyLineCount(), lines),
                               /*flush=*/true);
}

void Board::OnApplicationPause(bool paused) {
  if (paused) {
    // The release may come while the app is paused, or never.
    if (controller_) controller_->DropPieceIfHolding();
    duration_.PauseGameDuration();
  } else {
    duration_.ContinueGameDuration();
  }
}

void Board::SendGameEvent(const std::string& type, std::int64_t total_game_duration_ms,
                          const contracts::EventData& extra_data) const {
  TrackGameEvent(type, {Score(), total_game_duration_ms, move_count_, GetDestroyLineCount()},
                 extra_data);
}

}  // namespace duovex::game
