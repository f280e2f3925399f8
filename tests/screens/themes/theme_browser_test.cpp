/*
 * Drives the theme browser as a player would, from the main menu's theme button through tiles and
 * scrolling to closing, and checks the current theme, the order of the tiles and the analytics.
 * One test looks behind the screen at when tile pictures are drawn and whether they are kept. Two
 * more change the game config, which alters what a tap selects or bypasses the browser altogether.
 * Fakes, store values and config are set before the app starts wherever startup must already see
 * them.
 */
#include "screens/themes/theme_browser.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "engine/core/offstage.h"
#include "engine/ui/image.h"
#include "screens/panels/game_over_panel.h"
#include "screens/panels/main_menu_panel.h"
#include "screens/themes/art/theme_art.h"
#include "screens/themes/limited_time_theme_manager.h"
#include "support/enum_names.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/fakes/fake_ad_manager.h"
#include "tests/support/fakes/fake_analytics_service.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::Theme;

class ThemeBrowserTest : public testing::Test {
 protected:
  static Theme Current() { return GameServices::GetThemeService().GetCurrentTheme(); }

  // The wait lets the browser finish opening before a test taps inside it.
  void TapThemeButton() {
    app_.Tap(MainMenuPanel::Instance().theme_button->Owner());
    app_.Wait(1);
  }

  test::AppHarness app_;
};

TEST_F(ThemeBrowserTest, ATapOnATileSwitchesClosesAndReportsOnce) {
  auto& analytics = app_.Replace<contracts::IAnalyticsService, test::FakeAnalyticsService>();
  app_.Start();
  TapThemeButton();
  app_.SaveScreenshot("browser_day");
  app_.Tap("SPACE/Title");
  // This tap and the next fall while the browser is already closing after the first. They must
  // change nothing, which is why exactly one report is expected.
  app_.Tap("SUMMER");
  app_.Tap("ThemeBrowser/CloseButton");
  app_.Wait(0.5);
  EXPECT_EQ(Current(), Theme::SPACE);
  EXPECT_FALSE(app_.Find("ThemeBrowserContainer"));
  const auto reports = analytics.Named("skin");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["type"] + " " + reports[0]["id"], "select SPACE");

  TapThemeButton();
  for (int page = 0; page < 4; ++page) {
    app_.SaveScreenshot("browser_space_" + std::to_string(page));
    engine::ScrollView& view = *ThemeBrowser::Instance().scroll_view;
    view.SetOffset(view.Offset() + 1710);
  }
  // The page loop has left the view at some other offset, so the tile is brought into view before
  // its button is tapped.
  ThemeBrowser::Instance().scroll_view->ScrollTo(app_.Get("TIMECLOCK"));
  app_.Tap("TIMECLOCK/Use");
  EXPECT_EQ(Current(), Theme::TIMECLOCK);
  EXPECT_THAT(app_.Log().Lines(engine::LogType::Exception), testing::IsEmpty());
}

TEST_F(ThemeBrowserTest, TilePicturesAreDrawnAheadOffTheFrameAndKeptForTheNextBrowse) {
  app_.Start();
  // Tiles without a picture are left out, so the size of the map is the number prepared so far.
  // The map shares ownership of the pictures, so a later comparison of two maps is by identity: no
  // address can be reused while the older map is held.
  const auto pictures = [] {
    std::map<std::string, std::shared_ptr<const engine::Picture>> held;
    for (const ThemeSelector* tile : ThemeBrowser::Instance().theme_selectors) {
      const engine::Sprite& sprite = tile->Owner().Find("Picture")->Get<engine::Image>()->sprite;
      if (sprite) held.emplace(support::EnumName(tile->theme), sprite.GetPicture());
    }
    return held;
  };
  // A tile's picture is built and drawn offstage, so what a frame does for one is queue that work:
  // a game under way gets one a frame, and the open browser a row.
  int most_asked_in_a_frame = 0;
  const auto step_watching = [&](double seconds) {
    for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
      // Measures the net rise in queued work over a single frame; the largest rise of the whole
      // stretch is kept.
      const int before = engine::Offstage::InFlight();
      app_.Step();
      most_asked_in_a_frame =
          std::max(most_asked_in_a_frame, engine::Offstage::InFlight() - before);
    }
  };
  const auto drawn_offstage = [&] {
    return app_.StepUntil([] { return engine::Offstage::InFlight() == 0; });
  };
  step_watching(4);
  ASSERT_TRUE(drawn_offstage());
  EXPECT_THAT(pictures(), testing::SizeIs(12)) << "the first page and a row, before any browse";
  EXPECT_TRUE(pictures().contains("FOREST"));
  EXPECT_EQ(most_asked_in_a_frame, 1);

  const int before_browse = engine::Offstage::InFlight();
  ThemeBrowser::Instance().Show();
  // Show queues work itself, before any step, so its share is counted here and serves as the
  // starting value for the frames that follow.
  most_asked_in_a_frame = engine::Offstage::InFlight() - before_browse;
  step_watching(1);
  ASSERT_TRUE(drawn_offstage());
  EXPECT_EQ(most_asked_in_a_frame, 3);
  const auto first_browse = pictures();
  EXPECT_THAT(first_browse, testing::SizeIs(39));
  // Drawn at the size shown, as the tile's own drawing gives it.
  const engine::Image& day = *app_.Get("DAY/Picture").Get<engine::Image>();
  // The design is drawn afresh at the same pixel size and compared pixel by pixel, so scaling a
  // picture prepared at another size would fail here.
  const engine::Sprite drawing = PreviewSprite(ThemeDesign::Load(Theme::DAY));
  const auto size = day.ShownPixelSize(drawing);
  ASSERT_TRUE(size);
  const engine::Bitmap prepared = day.sprite.GetPicture()->Rasterize(size->width, size->height);
  const engine::Bitmap direct = drawing.GetPicture()->Rasterize(size->width, size->height);
  EXPECT_TRUE(std::ranges::equal(prepared.Pixels(), direct.Pixels()));

  app_.Tap("ThemeBrowser/CloseButton");
  app_.Wait(1);
  TapThemeButton();
  EXPECT_EQ(engine::Offstage::InFlight(), 0) << "nothing is drawn again";
  // Equal pointers mean the very same pictures; an empty queue alone would not rule out that they
  // had been drawn again and finished.
  EXPECT_EQ(pictures(), first_browse);
}

TEST_F(ThemeBrowserTest, ReopeningDuringTheSlideOutKeepsItOpenAndClearOfABanner) {
  auto& ads = app_.Replace<contracts::IAdManager, test::FakeAdManager>();
  app_.Start();
  TapThemeButton();
  ThemeBrowser& browser = ThemeBrowser::Instance();
  browser.Hide();
  // The second Show has to come while the panel is still sliding out, so that the unfinished hide
  // could close it again. The banner appears in between, and this Show must make room for it.
  app_.Wait(0.3);
  ads.banner_shown = true;
  browser.Show();
  app_.Wait(1);
  EXPECT_EQ(browser.theme_browser_panel->Size().y, 1800);
  // The upper limit of 1770 keeps 150 units free for the banner.
  EXPECT_LT(app_.Get("ThemeBrowser/CloseButton").WorldRect().Max().y, 1920 - 150);
  EXPECT_NEAR(app_.Get("ThemeBrowser/Tiles").WorldRect().y, 0, 1);
}

TEST_F(ThemeBrowserTest, LimitedAndNewThemesFollowTheThreeFixedOnes) {
  app_.Store([](contracts::IDataStoreAdapter& store) {
    const auto unlock = LimitedTimeThemeManager::GetCurrentTime() + std::chrono::days(4);
    store.SetString("limitedTimeTheme_nextUnlockDate", unlock.ToShortDateString());
    // Theme 37 is WOOD, the limited offer. The dates below make LOVE newer than ICE, so LOVE comes
    // first. SOFT is the newest of all but keeps its fixed third place.
    store.SetString("limitedTimeTheme_expList", R"([{"themeID":37}])");
    store.SetString("_theme_pDate_ICE", "01/01/2020 10:00:00");
    store.SetString("_theme_pDate_LOVE", "01/02/2020 10:00:00");
    store.SetString("_theme_pDate_SOFT", "01/03/2020 10:00:00");
  });
  app_.Start();
  TapThemeButton();
  app_.SaveScreenshot("browser_limited");
  std::vector<std::string> order;
  for (const engine::Object* tile : ThemeBrowser::Instance().scroll_view->Content().Children()) {
    if (tile->ActiveSelf()) order.push_back(tile->Name());
  }
  // Counts distinct names to make sure the reordering loses no theme. The list is then cut to the
  // eight places whose order is checked.
  EXPECT_EQ(std::set(order.begin(), order.end()).size(), 39u);
  order.resize(8);
  EXPECT_THAT(order, testing::ElementsAre("DAY", "NIGHT", "SOFT", "WOOD", "LOVE", "ICE", "SPACE",
                                          "SUMMER"));
  EXPECT_EQ(app_.Get("WOOD/DaysLeft").Get<engine::Text>()->text, "4 days left");
}

TEST_F(ThemeBrowserTest, WithoutStarsOnlyATilesOwnButtonSelects) {
  app_.SetGameConfig({{"StarSystemEnabled", 0}});
  app_.Start();
  TapThemeButton();
  // With stars on, a tap on a tile's title selects it; here it must leave DAY in place.
  app_.Tap("NIGHT/Title");
  EXPECT_EQ(Current(), Theme::DAY);
  app_.Tap("NIGHT/Use");
  EXPECT_EQ(Current(), Theme::NIGHT);
}

TEST_F(ThemeBrowserTest, WithThemesOffTheButtonTogglesDayAndNight) {
  app_.SetGameConfig({{"Themes", 0}});
  app_.Start();
  const MainMenuPanel& menu = MainMenuPanel::Instance();
  // WOOD is neither day nor night: the button offers night and the first tap goes there. The icon
  // shows the theme a tap leads to, not the current one, on the game over panel as well.
  GameServices::GetThemeService().SwitchTheme(Theme::WOOD);
  EXPECT_EQ(menu.theme_icon->sprite, menu.night_icon);
  TapThemeButton();
  app_.SaveScreenshot("menu_toggle");
  EXPECT_EQ(Current(), Theme::NIGHT);
  EXPECT_EQ(GameOverPanel::Instance().theme_icon->sprite, menu.day_icon);
  TapThemeButton();
  EXPECT_EQ(Current(), Theme::DAY);
  EXPECT_FALSE(ThemeBrowser::Instance().IsShown());
}

}  // namespace
}  // namespace duovex::screens
