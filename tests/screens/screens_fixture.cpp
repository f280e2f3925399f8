/*
 * Brings the app to the state that a screen test begins from, and reads back what it showed,
 * tracked and played. Open configures and starts it with fake services, Play loads a chosen board
 * and enters the game, and TearDown fails a test that logged an exception.
 */
#include "tests/screens/screens_fixture.h"

#include <algorithm>

#include "contracts/services/igame_setting.h"
#include "framework/events/ui_bridge.h"

namespace duovex::screens {

void ScreensTest::TearDown() { EXPECT_THAT(Log().Lines(engine::LogType::Exception), IsEmpty()); }

void ScreensTest::Open(const support::JsonValue::object_t& config) {
  if (!config.empty()) SetGameConfig(config);
  InstallFakes();
  // The ads object is there only after InstallFakes, and the flag has to be set before the app
  // starts.
  ads->rewarded_ready = video_ready;
  Start();
  Settle();
  // Added once the start has settled, so ui_enabled holds only what the test itself causes.
  ui_enabled_listener_ = framework::UIBridge::AddListener(
      framework::UIEvent::UIEnableChanged, [this](const framework::EventPayload& payload) {
        ui_enabled.push_back(payload.Get<bool>("isEnabled"));
      });
}

void ScreensTest::Back() {
  PressBack();
  Settle();
}

contracts::GameData ScreensTest::Chequered(int score, int side) {
  contracts::GameData game = GameServices::GetGameSettings().GetDefaultGameData();
  game.starting_score = score;
  for (int y = 0; y < contracts::kGridSize; ++y) {
    // Even rows fill the even columns and odd rows the odd ones, so no two empty cells share an
    // edge.
    for (int x = y % 2; x < contracts::kGridSize; x += 2) {
      // The types run from 1 to 9: at x = 4, y = 2 it is 1 + (1 + 2) % 9 = 4.
      game.initial_blocks.push_back({static_cast<contracts::Type>(1 + (x / 3 + y) % 9), x, y});
    }
  }
  contracts::Shape shape{};
  const auto type = side == 1 ? contracts::Type::Piece_1x1 : contracts::Type::Piece_2x2;
  // The blocks begin at row 2, column 2; a side of 2 fills rows and columns 2 and 3.
  for (int row = 0; row < side; ++row) std::fill_n(shape[2 + row].begin() + 2, side, type);
  game.current_pieces = {shape, shape, shape};
  return game;
}

void ScreensTest::Play(std::optional<contracts::GameData> game) {
  // The board has to be stored before the tap that loads it.
  if (game) game::Game::GetInstance()->SetLastBoardGameData(*game);
  Tap("PlayButton");
  Wait(1.2);
}

std::string ScreensTest::TextOf(std::string_view path) const {
  return Get(path).GetInChildren<engine::Text>()->text;
}

std::vector<std::string> ScreensTest::Types(std::string_view event) const {
  std::vector<std::string> types;
  for (const auto& tracked : analytics->Named(event)) types.push_back(tracked["type"]);
  return types;
}

int ScreensTest::TimesPlayed(std::string_view sound) const {
  return std::ranges::count(sounds, sound);
}

}  // namespace duovex::screens
