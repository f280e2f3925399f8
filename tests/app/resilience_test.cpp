// Damaged stored values, oversized replies and badly timed interruptions that once cost the player
// something.
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "contracts/game/game_data_json.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/inet_config.h"
#include "contracts/services/isettings.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/rotate_power_up.h"
#include "game/undo/undo_command_manager.h"
#include "support/files.h"
#include "support/json.h"
#include "tests/game/game_fixture.h"
#include "tests/support/loopback_server.h"
#include "tests/support/web_back_end.h"

namespace duovex::test {
namespace {

using support::JsonValue;

class Resilience : public GameFixture {
 protected:
  // The save is stored before Start, so that the app comes up with this game already in progress.
  void OpenOneMoveFromALine() {
    StoreSave(JsonValue(game_).dump());
    Start();
    Wait(0.5);
  }

  // The kill leaves the game's clock running, which the next start has to make up for.
  void RelaunchAfter(const std::function<void(JsonValue&)>& damage) {
    // The kill has to come before the file is read, or the running app could write over the
    // damage. A failed assertion in here leaves only this helper, and the calling test goes on.
    Kill();
    const auto file = DataFolder() / "preferences.json";
    JsonValue preferences = JsonValue::parse(support::ReadFile(file).value());
    damage(preferences);
    // A result that tests as false means that the write succeeded.
    ASSERT_FALSE(support::WriteFileAtomically(file, preferences.dump()));
    Launch();
    Start();
    Wait(0.5);
  }

  // The first row lacks its last two cells. The square in slot 0, dropped at column 8, fills them,
  // clears the row and leaves its lower half in the second row.
  const game::GameData game_ = SavedGame({"########"}, {kSquare, kDot, kDot}, 95);
};

TEST_F(Resilience, ADamagedFlagDoesNotCostTheSavedGame) {
  OpenOneMoveFromALine();
  RelaunchAfter([](JsonValue& all) { all.erase("is_old_data_migrated"); });
  EXPECT_EQ(Board().GetGameData(), game_);
  RelaunchAfter([](JsonValue& all) { all["useSavedGame"] = "garbage"; });
  EXPECT_EQ(Board().GetGameData(), game_);
  EXPECT_TRUE(Log().Contains("The stored value 'useSavedGame'"));
}

// Overwrites the stored integers and the tagged 64-bit values with the largest and then the
// smallest number, and expects the game to open, clear a line and restart as usual.
TEST_F(Resilience, EveryStoredNumberMayBeExtreme) {
  OpenOneMoveFromALine();
  DropAt(1, 5, 5);
  Restart();
  for (const bool largest : {true, false}) {
    RelaunchAfter([&](JsonValue& all) {
      for (JsonValue& value : all) {
        if (value.is_number_integer()) value = largest ? INT_MAX : INT_MIN;
        // The tag is searched for in the dumped text, which works for a value of any JSON type.
        if (value.dump().find("#T#System.Int64") == std::string::npos) continue;
        value = fmt::format("{}#T#System.Int64#T#core", largest ? INT64_MAX : INT64_MIN);
      }
      // These are set after the loop, which has overwritten the numbers among them: the start
      // needs its consent and the known game for the checks below.
      all["useSavedGame"] = all["data_policy_terms_of_services_status"] = 1;
      all["savegame_Savegame"] = JsonValue(game_).dump();
    });
    EXPECT_EQ(game::PowerUpManager::Instance().GetPowerUp<game::RotatePowerUp>()->CurrentState(),
              game::UIState::WaitForW2E);
    DropAt(0, 8, 0);
    // Trailing empty cells are left out of a row, so the cleared first row reads as an empty
    // string.
    EXPECT_THAT(BoardRows(), ElementsAre("", "........##"));
    Click("PauseButton");
    Click("RestartButton");
    Wait(1);
    EXPECT_EQ(Board().Score(), 0);
  }
}

TEST_F(Resilience, MinimisingPutsAHeldPieceBack) {
  OpenOneMoveFromALine();
  const engine::Vec2 over_the_board = HoldPoint(0, 4, 4);
  Press(PointOf(0));
  MoveTo(over_the_board);
  Minimize();
  // The release arrives while the app is minimized and over a spot where the piece would fit. It
  // must not place the piece, so the board and tray have to equal the saved game afterwards.
  Release(over_the_board);
  Restore();
  Wait(0.5);
  EXPECT_FALSE(Board().Tray().IsAnyPieceHeld());
  EXPECT_EQ(Board().GetGameData(), game_);
  // Opening the pause menu shows that input is not stuck on the piece that was held.
  Click("PauseButton");
  EXPECT_TRUE(Find("ResumeButton"));
}

// Sound off, and nothing else to save: the file has it by the next frame's end.
TEST_F(Resilience, ASettingJustChangedIsOnTheDiskForAKill) {
  Start();
  Wait(0.5);
  GameServices::GetSettings().SetSetting(contracts::SettingsType::SFX, 0);
  // A single frame is all the time there is to write the file; neither minimizing nor closing
  // comes to its help.
  Step();
  Kill();
  const auto saved = JsonValue::parse(support::ReadFile(DataFolder() / "preferences.json").value());
  // The default of 1 makes a missing key fail the test.
  EXPECT_EQ(saved.value("key_sndEnabled", 1), 0);
}

TEST_F(Resilience, ClosingDuringAnUndoSavesTheUndoneGame) {
  OpenOneMoveFromALine();
  // Restarts at two points after the undo. Each round has to end on the original game, which is
  // also what the next round's drop relies on.
  for (const double seconds : {0.1, 0.6}) {
    DropAt(0, 8, 0);
    game::UndoCommandManager::Instance().UndoCommand();
    Wait(seconds);
    Restart();
    Wait(0.5);
    ASSERT_EQ(Board().GetGameData(), game_) << seconds;
  }
}

TEST(HugeReplies, AreRefusedWithoutFreezingTheGame) {
  std::string members = "{";
  // Comes to about 3.5 million characters. Every member ends with a comma, which is why a final
  // "last" member is added when the body is put together.
  for (int i = 0; i < 300'000; ++i) members += fmt::format(R"("k{}":1,)", i);
  LoopbackServer server;
  server.On("/", {.body = members + R"("last":1})"});
  server.On("/Duovex-cfg.json", {.body = R"({"motto":")" + std::string(1 << 20, 'x') + "\"}"});
  // Both hosts point at the one server, so the reply with many members and the one with a single
  // value of 1 MiB are met in the same start.
  AppHarness app(
      {.settings = {{"hosts.content", server.Url()}, {"hosts.parentApi", server.Url()}}});
  app.Start();
  app.SettleNetwork();
  EXPECT_TRUE(app.Log().Contains("Failed Age Gate Location API"));
  EXPECT_TRUE(app.Log().Contains("The file is too large"));
  EXPECT_FALSE(GameServices::GetNetConfig().HasKey("motto"));
}

// Each group is damaged at one start: the files that hold data, then the signatures alone.
TEST(DamagedFiles, EveryStoredFileThatCannotBeReadIsKeptAsideBeforeItIsWrittenAnew) {
  const std::vector<std::vector<std::string>> groups = {
      {"preferences.json", "gameConfig", "kelvra_analytics_store", "kelvra_analytics_buffer",
       "device_ids.json", "reminders.json", "game_service.json"},
      {"gameConfig.signature", "kelvra_analytics_store.signature"}};
  WebBackEnd back_end({.remote_config = "{}"});
  GameHarness app({.settings = WebBackEnd::SettingsFor(back_end.Http().Url())});
  // One whole session: the new score and the minimizing give the app something to store, and
  // closing leaves the files free to be damaged. The first call creates the files that the loop
  // expects to exist.
  const auto play = [&] {
    app.Start();
    contracts::GameServices::GetHighScore().NewScore(5230);
    app.Minimize();
    app.Close();
  };
  play();
  for (const auto& group : groups) {
    const auto garbage = [](const std::string& name) { return "garbage in " + name + "\n"; };
    // A signature goes aside with its data, so that one may have been kept aside before.
    std::map<std::string, std::string> next_copy;
    for (const std::string& name : group) {
      const auto file = app.DataFolder() / name;
      ASSERT_TRUE(std::filesystem::exists(file)) << name;
      ASSERT_FALSE(support::WriteFileAtomically(file, garbage(name)));
      // Finds the first free number: if a signature already has a copy ending in .damaged-1 from
      // the first group, the next one has to end in .damaged-2.
      int number = 1;
      while (std::filesystem::exists(file.string() + ".damaged-" + std::to_string(number)))
        ++number;
      next_copy[name] = file.string() + ".damaged-" + std::to_string(number);
    }
    app.Launch();
    play();
    for (const std::string& name : group) {
      // The copy has to hold the damaged content unchanged, while the file under its own name must
      // no longer hold it.
      EXPECT_EQ(support::ReadFile(next_copy[name]), garbage(name)) << name;
      EXPECT_NE(support::ReadFile(app.DataFolder() / name), garbage(name)) << name;
    }
  }
}

}  // namespace
}  // namespace duovex::test
