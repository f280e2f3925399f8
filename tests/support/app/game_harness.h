#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/persistence/ipersistency_service.h"
#include "game/board/board.h"
#include "game/pieces/piece.h"
#include "game/pieces/piece_tray.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/app/game_records.h"
#include "tests/support/fakes/fake_ad_manager.h"
#include "tests/support/fakes/fake_analytics_service.h"
#include "tests/support/fakes/fake_game_service.h"

namespace duovex::test {

// The whole app with fake ads, analytics, sound and game service, and a player's hands.
class GameHarness : public AppHarness {
 public:
  using AppHarness::AppHarness;

  // Each ends with the first screen up and at rest. The fakes are new after every one.
  void Open();
  void OpenSaved(const game::GameData& data);
  void OpenFreshGame();
  void KillAndOpen();
  // Starts the app without stepping a frame.
  void BeginOpening();

  // Puts a text where the saved game is kept, before opening.
  void StoreSave(const std::string& text);
  std::optional<game::GameData> StoredSave();
  contracts::IPersistencyService& Db();

  // Throws without a board.
  game::Board& Board();
  game::Piece* PieceIn(int slot) { return Board().Tray().GetCurrentPieceObjects().at(slot); }
  game::Batch Tray() { return Board().Tray().GetCurrentPieces(); }
  Rows BoardRows() { return RowsOf(Board().Grid().GetCurrentBlocks()); }

  // Screen points: a slot's piece, and where to hold it so that its first block is over a cell.
  engine::Vec2 PointOf(int slot);
  engine::Vec2 HoldPoint(int slot, int x, int y);
  void DropAt(int slot, int x, int y) { Drag(PointOf(slot), HoldPoint(slot, x, y)); }
  // Whether pressing a slot's piece picks it up. It is put back.
  bool CanPickUp(int slot);

  // Taps a UI object and waits for the slides that follow.
  void Click(std::string_view path);

  FakeAdManager* ads = nullptr;
  FakeAnalyticsService* analytics = nullptr;
  FakeGameService* game_service = nullptr;
  // The names of the effects played.
  std::vector<std::string> sounds;

 protected:
  void InstallFakes();
};

}  // namespace duovex::test
