/*
 * Builds what surrounds the board during a game: the scores, the daily challenge line, the pause
 * button, the optional star counter and the power-ups. The screen manager and the main menu panel
 * share several of these objects, so a change made through one reference shows through the other.
 */
#include "game/powerups/power_up_widgets.h"
#include "screens/layout/panel_layouts.h"
#include "screens/widgets/controls.h"

namespace duovex::screens {

using engine::CenteredAt;
using engine::kTop;
using enum ThemeColor;

// The header lies between the banner and the board.
void BuildGameScreen(engine::Object& parent, UIManager& ui, MainMenuPanel& menu, bool stars) {
  engine::Object& screen = AddContainer(parent, "InGame");
  ui.in_game_container = &screen;

  ui.lbl_score = menu.ingame_current_score =
      &AddLabel(screen, "Score", CenteredAt(kTop, {0, -270}, {420, 180}), "0", 140,
                Slot(InGameCurrentScoreTextColor));
  // A long score must stay on one line, as a second would run into the high score below.
  ui.lbl_score->style.wrap = false;

  const Counter best = AddCounter(screen, "HighScore", CenteredAt(kTop, {0, -392}, {0, 80}),
                                  "trophy", 52, Slot(InGameTopScoreTextColor));
  // Painted after the counter is made, so the cup has a colour slot apart from its number's.
  Paint(*best.icon, Slot(MainMenuScoreCupIcon));
  menu.ingame_score_cup_icon = best.icon;
  ui.lbl_max_score = menu.ingame_max_score = best.label;

  menu.daily_challange_in_game_label =
      &AddLabel(screen, "DailyChallengeLabel", CenteredAt(kTop, {0, -180}, {480, 50}), "", 36,
                Slot(InGameTopScoreTextColor));

  const IconButton pause =
      AddRoundButton(screen, "PauseButton", CenteredAt(engine::kTopRight, {-122, -275}, {134, 134}),
                     "pause", Slot(pauseButtonIconColor));
  ui.game_settings_button = menu.ingame_pause_button = pause.button;
  menu.ingame_pause_icon = pause.icon;

  if (stars) {
    // Hung by its top left corner at -225 and 100 tall, the counter is centred at -275, level with
    // the pause button.
    const Counter counter =
        AddCounter(screen, "Stars", engine::At(engine::kTopLeft, {60, -225}, {0, 100}), "star", 56,
                   Slot(StarColor));
    ui.lbl_star_icon = counter.icon;
    ui.lbl_star = counter.label;
  }
  menu.power_ups = game::BuildPowerUps(screen);
}

}  // namespace duovex::screens
