/*
 * Starts the real app through its harness to check the debug sheet that F1 brings up. By default
 * the key shows nothing; with `debug.optionsPanel` set, the listed actions are tapped one after
 * another inside a running game. Their combined effect on stars, ads, score and theme is checked
 * after the loop, so the sums depend on the whole list.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "contracts/services/game_services.h"
#include "contracts/services/istar.h"
#include "contracts/services/itheme_service.h"
#include "engine/ui/scroll_view.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "screens/debug/debug_options.h"
#include "screens/panels/main_menu_panel.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/fakes/fake_ad_manager.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::Theme;

TEST(DebugPanelTest, IsOffAsShipped) {
  test::AppHarness app;
  app.Start();
  app.PressKey(engine::Key::F1);
  EXPECT_FALSE(app.Find("DebugSheet"));
}

TEST(DebugPanelTest, EveryActionWorksInARunningGame) {
  test::AppHarness app({.settings = {{"debug.optionsPanel", "true"}}});
  auto& ads = app.Replace<contracts::IAdManager, test::FakeAdManager>();
  app.Start();
  // Called while no game is running yet. The final score of exactly 950 leaves room for a single
  // addition.
  DebugOptions().Add950Score();
  app.Tap(MainMenuPanel::Instance().play_button->Owner());
  app.Wait(1);
  app.PressKey(engine::Key::F1);
  app.SaveScreenshot("debug");

  const int stars = GameServices::GetStarService().GetStarCount();
  // Forgets requests made while starting the game, so the count below belongs to the actions.
  ads.interstitial_sources.clear();
  std::set<Theme> themes;
  for (const DebugOptions::Action& action : DebugOptions().Actions()) {
    app.Get("Actions").Get<engine::ScrollView>()->ScrollTo(app.Get(action.name));
    app.Tap(action.name);
    // The set drops repeats, so its size reaches `kThemeCount` only if the taps between them lead
    // through that many different themes.
    themes.insert(GameServices::GetThemeService().GetCurrentTheme());
  }
  EXPECT_EQ(GameServices::GetStarService().GetStarCount(), stars + 1000);
  EXPECT_EQ(ads.interstitial_sources.size(), 1u);
  EXPECT_EQ(game::Game::CurrentBoard()->Score(), 950);
  EXPECT_EQ(std::ssize(themes), contracts::kThemeCount);

  app.PressBack();
  EXPECT_FALSE(app.Find("DebugSheet"));
  EXPECT_TRUE(game::Game::CurrentBoard()->ControlsEnabled());
}

}  // namespace
}  // namespace duovex::screens
