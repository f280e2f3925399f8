/*
 * Drives the whole app through every theme and checks that each one reaches the camera, the
 * background and the panels. The app is started once so that its services exist, a half-filled
 * game is saved through them, and the app is then restarted with that save in place. Each pass of
 * the loop switches the theme, runs a step, takes a screenshot and compares what is on screen with
 * the current dictionary.
 */
#include "screens/themes/theme_manager.h"

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "contracts/services/game_services.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/itheme_service.h"
#include "contracts/themes/theme_dictionary.h"
#include "screens/panels/background_manager.h"
#include "screens/panels/main_menu_panel.h"
#include "screens/share/share_gif_panel.h"
#include "tests/support/app/app_harness.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::Theme;
using enum contracts::ThemeColor;

// Reads the default game data through GameServices, so the app must already be started.
contracts::GameData HalfFilledGame() {
  constexpr std::string_view kCells =
      "..44.....1"
      "..44..6..1"
      "......6..1"
      "7.....6..1"
      "7..22.6..."
      "777.2.6999"
      "555...44.."
      "5558..44.."
      "555.66666."
      "33.999.8.8";
  contracts::GameData data = GameServices::GetGameSettings().GetDefaultGameData();
  // The ten rows are joined into one string of 100 cells, so index 30, the first 7, becomes type 7
  // at column 0, row 3.
  for (int i = 0; i < 100; ++i) {
    if (kCells[i] == '.') continue;
    data.initial_blocks.push_back({contracts::Type{kCells[i] - '0'}, i % 10, i / 10});
  }
  data.current_pieces = contracts::Batch();
  data.starting_score = 348;
  return data;
}

TEST(ThemeManagerTest, EveryThemeReachesTheCameraTheBackgroundAndThePanels) {
  test::AppHarness app;
  app.Start();
  GameServices::GetGameSettings().SaveGame(HalfFilledGame(), true);
  app.Restart();
  app.Wait(1);

  const MainMenuPanel& menu = MainMenuPanel::Instance();
  const BackgroundManager& background = BackgroundManager::Instance();
  for (int number = 0; number < contracts::kThemeCount; ++number) {
    const std::string name = support::EnumName(Theme{number});
    SCOPED_TRACE(name);
    GameServices::GetThemeService().SwitchTheme(Theme{number});
    app.Step();
    app.SaveScreenshot("theme_" + name);

    const auto& theme = GameServices::GetThemeService().GetCurrentDictionary();
    EXPECT_EQ(engine::Camera::Main().background, theme.Color(mainBgColor));
    // Both background sprites are optional in a theme, and each object must be enabled exactly
    // when its sprite is present, so a switch also has to turn off what the last theme turned on.
    EXPECT_EQ(background.background->Enabled(), static_cast<bool>(theme.background_image_sprite));
    EXPECT_EQ(background.tile->Enabled(), static_cast<bool>(theme.background_tile_sprite));
    EXPECT_TRUE(menu.logo->sprite) << "a theme without a logo leaves the game's own";
    EXPECT_EQ(menu.play_button->CurrentTint(), theme.Color(MainMenuPlayButtonUp));
    EXPECT_EQ(menu.power_ups.undo.background->color, theme.Color(MainMenuScoreCupIcon));
    EXPECT_EQ(ShareGifPanel::Instance().native_share_button->tints.disabled,
              theme.Color(ShareGIFNativeShareButtonDisabledColor));
  }
  EXPECT_THAT(app.Log().Lines(engine::LogType::Exception), testing::IsEmpty());
}

}  // namespace
}  // namespace duovex::screens
