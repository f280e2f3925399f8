/*
 * Builds the main menu as two separate branches under the same parent: a page with the logo, play
 * button, tiles and settings, and a top bar with the scores and stars. References go to three
 * holders, the menu panel, the top panel and the screen manager, and the high score label is
 * shared by two of them. The star parts are added only on request.
 */
#include "screens/layout/panel_layouts.h"
#include "screens/layout/shared_parts.h"
#include "screens/panels/top_panel.h"
#include "screens/widgets/controls.h"
#include "screens/widgets/move_for_iphone_x.h"

namespace duovex::screens {
namespace {

using engine::At;
using engine::Centered;
using engine::Object;
using enum ThemeColor;

// Measured from the page's centre, like the play button, whose lower edge is at -271 (-151 less
// half of 240).
constexpr float kTilesY = -400;

// The TopPanel component goes on the parent, while the bar is a child with its own mover, so
// shifting or hiding the bar leaves the component's object alone.
void BuildTopBar(Object& parent, UIManager& ui, MainMenuPanel& menu, bool stars) {
  auto& top = parent.Add<TopPanel>();
  Object& bar = engine::AddNode(parent, "TopMenu");
  bar.Add<MoveForIphoneX>();
  ui.top_menu_container = &bar;

  const Counter best = AddCounter(bar, "HighScore", Centered({0, 160}, {0, 90}), "trophy", 108,
                                  Slot(MainMenuScoreTextColor));
  Paint(*best.icon, Slot(MainMenuScoreCupIcon));
  menu.score_cup_icon = best.icon;
  menu.score_text = top.score_label = best.label;

  top.challenge_score_label =
      AddCounter(bar, "ChallengeScore", At(engine::kTopRight, {-60, -180}, {0, 100}), "calendar",
                 56, Slot(MainMenuScoreTextColor))
          .label;
  // Everything after this point belongs to the star economy, so parts that are needed in every
  // case have to go above it.
  if (!stars) return;
  const Counter counter = AddCounter(bar, "Stars", At(engine::kTopLeft, {60, -180}, {0, 100}),
                                     "star", 56, Slot(StarColor));
  top.star_icon = counter.icon;
  top.star_label = counter.label;
}

void BuildTiles(Object& page, MainMenuPanel& menu) {
  menu.daily_challenge_button = AddTile(page, "DailyChallengeButton", TileSlot(0, 4, kTilesY),
                                        "calendar", "Daily", InkOn(PauseMenuRestartButtonUp))
                                    .button;
  // The tile's ink was chosen to suit this same up colour. Change the slot in both places, or the
  // icon may no longer stand out from its face.
  Paint(*menu.daily_challenge_button, PauseMenuRestartButtonUp, PauseMenuRestartButtonDown);

  const IconButton theme = AddTile(page, "ThemeButton", TileSlot(1, 4, kTilesY), "palette",
                                   "Themes", InkOn(MainMenuThemeButtonUp));
  menu.theme_button = theme.button;
  menu.theme_icon = theme.icon;
  // These are spare sprites, not objects in the scene. The tile itself starts with the palette
  // icon.
  menu.day_icon = Icon("sun");
  menu.night_icon = Icon("moon");

  menu.rate_button = AddTile(page, "RateButton", TileSlot(2, 4, kTilesY), "heart", "Rate",
                             InkOn(MainMenuRateButtonUp))
                         .button;
  menu.facebook_button = AddTile(page, "FacebookButton", TileSlot(3, 4, kTilesY), "friends",
                                 "Friends", InkOn(MainMenuFacebookButtonUp))
                             .button;
}

}  // namespace

void BuildMainMenu(Object& parent, UIManager& ui, MainMenuPanel& menu, bool stars) {
  Object& page = engine::AddNode(parent, "MainMenu");
  ui.main_menu_container = &page;
  menu.logo = &AddLogo(page, Centered({608, 414}, {0, 410}));

  const IconButton play =
      AddWideButton(page, "PlayButton", Centered({kColumnWidth, 240}, {0, -151}), "play", "Play",
                    Slot(MainMenuPlayIconColor));
  menu.play_button = play.button;
  menu.play_icon = play.icon;
  BuildTiles(page, menu);
  if (stars) menu.rewarded_video = AddStarVideoOffer(page, {0, -625});

  const IconButton settings = AddRoundButton(
      page, "SettingsButton", engine::CenteredAt(engine::kBottom, {0, 140}, {150, 150}), "settings",
      Slot(MainMenuSettingsIcon));
  menu.settings_button = settings.button;
  menu.settings_icon = settings.icon;

  // The bar is built on the parent and not on the page, so the manager can switch the page and the
  // bar independently.
  BuildTopBar(parent, ui, menu, stars);
}

}  // namespace duovex::screens
