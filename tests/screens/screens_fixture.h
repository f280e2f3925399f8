#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/game/game_data.h"
#include "contracts/services/game_services.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/game_over_panel.h"
#include "support/signal.h"
#include "tests/support/app/game_harness.h"

namespace duovex::screens {

using contracts::GameServices;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The whole app, with the ways to each of its screens.
class ScreensTest : public ::testing::Test, public test::GameHarness {
 protected:
  void TearDown() override;

  // Starts the app with these overrides of the game configuration, and lets it settle.
  void Open(const support::JsonValue::object_t& config = {});

  // Long enough for any slide, lock or debounce to end.
  void Settle() { Wait(0.6); }
  void Back();

  // A half-filled board on which only a single block fits; the tray holds three pieces of `side`
  // by `side` blocks.
  static contracts::GameData Chequered(int score, int side);

  // Each starts from the main menu.
  void Play(std::optional<contracts::GameData> game = std::nullopt);
  void Lose(int score) { Play(Chequered(score, 2)); }

  static bool HasBoard() { return game::Game::CurrentBoard(); }
  static GameOverPanel& Panel() { return GameOverPanel::Instance(); }
  int FirstSlot() { return Board().Tray().GetPieceObj().at(0)->PieceIndex(); }
  engine::Vec2 TrayPoint() { return PointOf(FirstSlot()); }
  bool CanPickUpAPiece() { return CanPickUp(FirstSlot()); }

  std::string TextOf(std::string_view path) const;
  // The "type" of each event of that name.
  std::vector<std::string> Types(std::string_view event) const;
  int TimesPlayed(std::string_view sound) const;

  bool video_ready = true;
  // The flags of UIEnableChanged, in order.
  std::vector<bool> ui_enabled;

 private:
  support::ScopedConnection ui_enabled_listener_;
};

}  // namespace duovex::screens
