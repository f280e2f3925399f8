/*
 * Builds the one panel that serves as both the pause menu and the end-of-game screen.
 * BuildGameOverPanel makes the containers first, because the helpers add their parts to the
 * pointers it has already stored in the panel. Each helper then stores its buttons, icons and
 * labels in the same panel, which is how later code reaches them. Home and restart serve both
 * faces, so they are built once and moved by the arrange function that BuildCommonButtons leaves
 * in the panel.
 */
#include "engine/core/device.h"
#include "screens/layout/panel_layouts.h"
#include "screens/layout/shared_parts.h"
#include "screens/panels/game_over_panel.h"
#include "screens/panels/peek_button.h"
#include "screens/widgets/controls.h"
#include "screens/widgets/egg_animation.h"

namespace duovex::screens {
namespace {

using engine::Centered;
using engine::Object;
using enum ThemeColor;

// Each face has a wide button with a row of four tiles below it.
constexpr float kPauseWideY = 45;
// The button sits 360 lower than on the pause face (-315 against 45), and its tiles are lower by
// the same amount, since both rows are derived through kTilesBelow.
constexpr float kOverWideY = -315;
// This is a distance between centres: half of each height plus the gap leaves exactly kGap between
// the button's lower edge and the tiles' upper edge.
constexpr float kTilesBelow = kWideButtonSize.y / 2 + kGap + kTileSize.y / 2;
constexpr float kPauseTilesY = kPauseWideY - kTilesBelow;
constexpr float kOverTilesY = kOverWideY - kTilesBelow;

// The logo and the score card wait above the screen until a game ends.
Object& AddPartAbove(Object& parent, std::string name) {
  return engine::AddNode(parent, std::move(name), Centered({}, {0, engine::Screen::kHeight}));
}

// Needs score_container to be set. Positions are relative to that part, so everything here travels
// with it when it moves.
void BuildScoreCard(GameOverPanel& panel) {
  Object& part = *panel.score_container;
  AddLabel(part, "Title", Centered({kColumnWidth, 130}, {0, 85}), "Game over", 96,
           Slot(MainMenuScoreTextColor));
  panel.reason_label = &AddLabel(part, "ReasonLabel", Centered({kColumnWidth, 50}, {0, 10}),
                                 "No moves left", 36, Slot(MainMenuScoreTextColor));

  panel.score = &engine::AddShape(part, "Score", Centered({kColumnWidth, 440}, {0, -230}),
                                  engine::kWhite, kTileRadius);
  // The picture has the score on it, so this label only shows when there is no picture.
  Object& card = panel.score->Owner();
  panel.score_label = &AddLabel(card, "ScoreLabel", Centered({700, 240}), "0", 160,
                                InkOn(PauseMenuScoreBackground));
  // The picture's square corners stay within the card's rounded ones.
  panel.share_image = &engine::AddIcon(card, "ShareImage", Centered({795, 415}), {});
  // It has no sprite yet, so it starts hidden and the label shows. The card is 440 tall and the
  // picture 415, which leaves 12.5 above and below.
  panel.share_image->Owner().SetActive(false);
}

// Runs only when the star economy is on. Otherwise the panel's star references stay as its
// construction left them.
void BuildStars(GameOverPanel& panel) {
  Object& row = AddRow(*panel.buttons_container, "StarRow", Centered({0, 130}, {0, -90}), 64);
  const Counter counter =
      AddCounter(row, "Stars", Centered({0, 110}), "star", 76, Slot(PauseMenuScoreBackground));
  panel.gameover_star_icon = counter.icon;
  panel.gameover_star = counter.label;
  panel.rewarded_video = AddStarVideoOffer(row, {});
  panel.rewarded_video.star_icon->Owner().Add<EggAnimation>();
}

// Returns the card behind the buttons.
Object& BuildPauseButtons(GameOverPanel& panel) {
  Object& part = *panel.buttons_container;
  // The buttons are siblings of this card, not children: arrange switches the card off at game
  // over, and home and restart would vanish with it.
  Object& card = AddCard(part, "PauseCard", Centered({kColumnWidth + 96, 684})).Owner();
  AddLabel(card, "Title", Centered({kColumnWidth, 120}, {0, 246}), "Paused", 84,
           Slot(MainMenuScoreTextColor));

  panel.resume_button =
      AddWideButton(part, "ResumeButton", Centered(kWideButtonSize, {0, kPauseWideY}), "play",
                    "Resume", InkOn(PauseMenuPlayButtonUp))
          .button;
  // Only slots 1 and 3 are filled here. BuildCommonButtons puts home in slot 0 and restart in slot
  // 2 of the same row.
  const IconButton theme = AddTile(part, "ThemeButton", TileSlot(1, 4, kPauseTilesY), "palette",
                                   "Themes", InkOn(pauseMenuThemeButtonUpColor));
  panel.theme_button = theme.button;
  panel.theme_icon = theme.icon;
  const IconButton sound = AddTile(part, "SFXButton", TileSlot(3, 4, kPauseTilesY), "sound",
                                   "Sound", Slot(PauseMenuSFXButtonIconColor));
  panel.sfx_button = sound.button;
  panel.sfx_icon = sound.icon;
  panel.sfx_disabled_icon = &AddMuteMark(*sound.icon);
  return card;
}

// Fills slots 1 to 3 of the lower row. Slot 0 stays free for the home button, and the wide button
// above the row is restart in its other shape.
void BuildOverButtons(GameOverPanel& panel) {
  Object& part = *panel.buttons_container;
  const IconButton theme = AddTile(part, "GameOverThemeButton", TileSlot(1, 4, kOverTilesY),
                                   "palette", "Themes", InkOn(PauseMenuShareGifButtonBgUpColor));
  panel.game_over_theme_button = theme.button;
  panel.game_over_theme_icon = theme.icon;
  panel.rating_button = AddTile(part, "RatingButton", TileSlot(3, 4, kOverTilesY), "heart", "Rate",
                                InkOn(PauseMenuRateButtonBgUpColor))
                            .button;

  // Three ways to share have the same place, and the panel shows one.
  const auto add_share = [&part](std::string name, std::string_view icon, std::string caption) {
    return AddTile(part, std::move(name), TileSlot(2, 4, kOverTilesY), icon, std::move(caption),
                   Slot(PauseMenuShareIconColor));
  };
  const IconButton share = add_share("SharePictureButton", "share", "Share");
  const IconButton picture = add_share("OldSharePictureButton", "picture", "Picture");
  const IconButton gif = add_share("ShareGifButton", "film", "Replay");
  Paint(*picture.button, PauseMenuSharePictureButtonBgUpColor,
        PauseMenuSharePictureButtonBgDownColor);
  panel.share_picture_button = share.button;
  panel.old_share_picture_button = picture.button;
  panel.share_gif_button = gif.button;
  panel.share_icon = share.icon;
  panel.share_icons_small = {picture.icon, gif.icon};
}

// Both buttons start as tiles in the pause row, so until arrange is first called the layout is
// that of the pause face.
void BuildCommonButtons(GameOverPanel& panel, Object& pause_card) {
  Object& part = *panel.buttons_container;
  const IconButton home = AddTile(part, "BackButton", TileSlot(0, 4, kPauseTilesY), "home", "Home",
                                  Slot(PauseMenuHomeButtonIconColor));
  panel.back_button = home.button;
  panel.back_button_icon = home.icon;
  const IconButton restart = AddTile(part, "RestartButton", TileSlot(2, 4, kPauseTilesY), "restart",
                                     "Restart", Slot(PauseMenuRestartButtonIconColor));
  panel.restart_button = restart.button;
  panel.restart_button_icon = restart.icon;

  // The two button structs are locals and so are copied into the function. The card is held by
  // reference and must exist whenever the panel calls this.
  panel.arrange = [&pause_card, home, restart](GameOverPanelType face) {
    const bool paused = face == GameOverPanelType::PAUSE;
    pause_card.SetActive(paused);
    engine::Place(home.Owner(), TileSlot(0, 4, paused ? kPauseTilesY : kOverTilesY));
    // At game over restart gives up slot 2, where the share tiles are, and becomes the wide button
    // at y -315. Back in pause it returns to its tile, so each call sets place, caption and
    // arrangement for both cases.
    engine::Place(restart.Owner(), paused ? TileSlot(2, 4, kPauseTilesY)
                                          : Centered(kWideButtonSize, {0, kOverWideY}));
    restart.caption->text = paused ? "Restart" : "Play again";
    paused ? ArrangeAsTile(restart) : ArrangeAsWide(restart);
  };
}

}  // namespace

void BuildGameOverPanel(Object& parent, UIManager& ui, bool stars) {
  Object& root = engine::AddNode(parent, "GameOverPanel");
  auto& panel = root.Add<GameOverPanel>();
  panel.container = &AddContainer(root);
  panel.back_ground = &AddBackdrop(*panel.container);

  // The logo hangs below its part's resting place, clear of the banner.
  panel.game_logo = &AddPartAbove(*panel.container, "GameLogo");
  // At 80 tall and centred 75 below the part, the logo spans 35 to 115 below it. The screen
  // manager holds this logo, while the main menu's own is held by its panel.
  ui.logo = &AddLogo(*panel.game_logo, Centered({493, 80}, {0, -75}));
  panel.score_container = &AddPartAbove(*panel.container, "ScoreContainer");
  BuildScoreCard(panel);

  panel.buttons_container = &engine::AddNode(*panel.container, "ButtonsContainer");
  Object& pause_card = BuildPauseButtons(panel);
  BuildOverButtons(panel);
  BuildCommonButtons(panel, pause_card);
  if (stars) BuildStars(panel);

  // The strip hangs from root and not from the container, so switching the container off does not
  // take the button away with it.
  panel.hide_game_over_button = &AddPeekStrip(root, "GameOverBottomPanel");
  panel.hide_game_over_button->Owner().Add<HideGameOverButton>();
  // Stores the strip rather than the button, so the band and the button can be switched together.
  ui.game_over_bottom_panel = panel.hide_game_over_button->Owner().Parent();
}

}  // namespace duovex::screens
