/*
 * Simulates a run of days by restarting the app with a different remote value for the special
 * theme and checking which theme is then current. The store carries the state from launch to
 * launch: the player's own theme, to be restored later, and the special theme now active.
 */
#include "contracts/services/itheme_service.h"
#include "screens/themes/special_day_theme_manager.h"
#include "tests/screens/remote/remote_fixture.h"

namespace duovex::screens {
namespace {

using contracts::Theme;

class SpecialDayThemeTest : public test::RemoteFixture {
 protected:
  // The player's own theme is WINTER.
  SpecialDayThemeTest() {
    StartWith({});
    Themes().SwitchTheme(Theme::WINTER);
  }

  static contracts::IThemeService& Themes() { return contracts::GameServices::GetThemeService(); }

  // Passing -1 stands for a day without a special theme.
  Theme LaunchOnDay(int special_theme) {
    RestartWith({{"specialDayTheme", std::to_string(special_theme)}});
    return Themes().GetCurrentTheme();
  }
};

TEST_F(SpecialDayThemeTest, ThePlayersThemeComesBackAfterTwoSpecialDaysRunning) {
  EXPECT_EQ(LaunchOnDay(9), Theme::CHRISTMAS);
  EXPECT_EQ(Store().GetInt("themeBeforeSpecialTheme"), 11);
  EXPECT_EQ(Store().GetInt("activeSpecialTheme"), 9);
  // The second special day must not save CHRISTMAS as the player's theme, or the next launch would
  // bring that back instead of WINTER.
  EXPECT_EQ(LaunchOnDay(24), Theme::LOVE);
  EXPECT_EQ(LaunchOnDay(-1), Theme::WINTER);
  EXPECT_FALSE(SpecialDayThemeManager::Instance().IsSpecialThemeActive());
  EXPECT_EQ(LaunchOnDay(24), Theme::WINTER) << "the same special theme comes only once";
}

TEST_F(SpecialDayThemeTest, AThemePickedDuringTheDayStays) {
  LaunchOnDay(9);
  Themes().SwitchTheme(Theme::SPACE);
  // The player's pick replaces the saved WINTER, so neither another launch on the same day nor the
  // end of the day undoes it.
  EXPECT_EQ(Store().GetInt("themeBeforeSpecialTheme"), 33);
  EXPECT_EQ(LaunchOnDay(9), Theme::SPACE);
  EXPECT_EQ(LaunchOnDay(-1), Theme::SPACE);
}

TEST_F(SpecialDayThemeTest, NumbersThatNameNoThemeAreIgnored) {
  for (const int number : {39, 40}) {
    SpecialDayThemeManager::Instance().ActivateTheme(Theme{number});
    EXPECT_EQ(Themes().GetCurrentTheme(), Theme::WINTER);
    EXPECT_TRUE(
        app_.Log().Contains(std::to_string(number) + " is not exist in current theme enum"));
  }
  // A rejected number must leave no mark in the store, or a later launch would take a special
  // theme to be active.
  EXPECT_FALSE(Store().HasKey("activeSpecialTheme"));
}

}  // namespace
}  // namespace duovex::screens
