/*
 * Paints the elements of the panels from a table of theme slots. ColorPanels wraps the table in a
 * Brush and passes it to functions that each cover one part of the screens and pair its elements
 * with slots. The Brush chooses by the arguments: one slot for an element or a list of images, two
 * or three for a button. Nothing is remembered here, so a new table shows only after another call
 * to ColorPanels. PowerUpIconColor stands apart, as it compares two slots to find an icon colour
 * that shows on its button.
 */
#include "screens/themes/panel_colors.h"

#include <optional>
#include <vector>

#include "screens/manager/ui_manager.h"
#include "screens/panels/friends_panel.h"
#include "screens/panels/game_over_panel.h"
#include "screens/panels/main_menu_panel.h"
#include "screens/panels/popup_panel.h"
#include "screens/panels/settings_panel.h"
#include "screens/panels/top_panel.h"
#include "screens/share/share_gif_panel.h"
#include "screens/share/share_picture_panel.h"
#include "screens/themes/theme_manager.h"

namespace duovex::screens {
namespace {

using contracts::ThemeColor;
using contracts::ThemeColors;
using engine::Color;
using enum ThemeColor;

// Colours one element with its slot, or a button with its up, down and disabled slots.
struct Brush {
  void operator()(engine::Visual* element, ThemeColor slot) const {
    if (element) element->color = colors[slot];
  }

  void operator()(const std::vector<engine::Image*>& images, ThemeColor slot) const {
    for (engine::Image* image : images) (*this)(image, slot);
  }

  // Without a disabled slot, setButtonColor is told that there is no colour for that state. A null
  // button is skipped before it is dereferenced.
  void operator()(engine::Button* button, ThemeColor up, ThemeColor down,
                  std::optional<ThemeColor> disabled = std::nullopt) const {
    if (!button) return;
    ThemeManager::setButtonColor(*button, colors[up], colors[down],
                                 disabled ? std::optional(colors[*disabled]) : std::nullopt);
  }

  // A reference, so the table must outlive the Brush; ColorPanels keeps its Brush only for the
  // length of the call.
  const ThemeColors& colors;
};

void ColorPowerUps(const Brush& paint, const game::PowerUpWidgets& widgets) {
  // The braced list copies both looks, but the copies point to the same widgets, so the real
  // buttons are painted.
  for (const game::PowerUpLook& look : {widgets.rotate, widgets.undo}) {
    // The button's own tint comes from no slot: white when up, and black with an alpha of 170 /
    // 255, about 0.67, when down. The theme's colour goes to the backgrounds below instead. This
    // call and the icon loop bypass the Brush and its null check, so the button and all three
    // icons must be set.
    ThemeManager::setButtonColor(*look.button, engine::kWhite,
                                 engine::kBlack.WithAlpha(170 / 255.f));
    for (engine::Image* icon : {look.w2e_ring, look.w2e_icon, look.icon}) {
      icon->color = PowerUpIconColor(paint.colors);
    }
    // PowerUpIconColor reads this same slot as the face behind the icon. If one of them changes
    // slot, the other has to follow, or the icon may no longer stand out.
    paint(look.w2e_background, MainMenuScoreCupIcon);
    paint(look.background, MainMenuScoreCupIcon);
  }
  paint(widgets.ftue_undo_header, PauseMenuPlayButtonUp);
  paint(widgets.ftue_undo_accept_button, PauseMenuPlayButtonUp, PauseMenuPlayButtonDown);
}

// The panel is const, but that covers only its pointers; the widgets they point to can still be
// painted.
void ColorMainMenu(const Brush& paint, const MainMenuPanel& menu) {
  paint(menu.play_button, MainMenuPlayButtonUp, MainMenuPlayButtonDown);
  paint(menu.facebook_button, MainMenuFacebookButtonUp, MainMenuFacebookButtonDown);
  paint(menu.rate_button, MainMenuRateButtonUp, MainMenuRateButtonDown);
  paint(menu.settings_button, MainMenuSettingsButtonUp, MainMenuSettingsButtonDown);
  paint(menu.close_menu_button, MainMenuSettingsCloseButtonUp, MainMenuSettingsCloseButtonDown);
  paint(menu.theme_button, MainMenuThemeButtonUp, MainMenuThemeButtonDown);
  paint(menu.settings_icon, MainMenuSettingsIcon);
  paint(menu.play_icon, MainMenuPlayIconColor);
  paint(menu.score_cup_icon, MainMenuScoreCupIcon);
  paint(menu.score_text, MainMenuScoreTextColor);
}

void ColorGameHeader(const Brush& paint, const MainMenuPanel& menu) {
  paint(menu.ingame_pause_button, pauseButtonUpColor, pauseButtonDownColor);
  paint(menu.ingame_pause_icon, pauseButtonIconColor);
  paint(menu.ingame_score_cup_icon, MainMenuScoreCupIcon);
  paint(menu.ingame_current_score, InGameCurrentScoreTextColor);
  paint(menu.ingame_max_score, InGameTopScoreTextColor);
}

void ColorSettings(const Brush& paint, const SettingsPanel& panel) {
  paint(panel.images, SettingsMenuIcon);
  paint(panel.settings_disabled_icon, SettingsMenuIcon);
  paint(panel.background, SettingsMenuBackground);
  // These seven share one pair of slots. A button added to the panel has to join this list to get
  // its colours.
  for (engine::Button* button :
       {panel.btn_sfx, panel.btn_feedback, panel.btn_credits, panel.btn_facebook, panel.btn_twitter,
        panel.btn_leaderboard, panel.btn_privacy_settings}) {
    paint(button, SettingsMenuButtonUp, SettingsMenuButtonDown);
  }
}

void ColorGameOver(const Brush& paint, const GameOverPanel& panel) {
  paint(panel.score, PauseMenuScoreBackground);
  paint(panel.theme_button, pauseMenuThemeButtonUpColor, pauseMenuThemeButtonDownColor);
  paint(panel.back_button, PauseMenuHomeButtonUp, PauseMenuHomeButtonDown);
  paint(panel.resume_button, PauseMenuPlayButtonUp, PauseMenuPlayButtonDown);
  paint(panel.sfx_button, PauseMenuSFXButtonUp, PauseMenuSFXButtonDown);
  paint(panel.restart_button, PauseMenuRestartButtonUp, PauseMenuRestartButtonDown);
  paint(panel.rating_button, PauseMenuRateButtonBgUpColor, PauseMenuRateButtonBgDownColor);
  paint(panel.sfx_icon, PauseMenuSFXButtonIconColor);
  paint(panel.sfx_disabled_icon, PauseMenuSFXButtonIconColor);
  paint(panel.share_picture_button, PauseMenuSharePictureButtonBgUpColor,
        PauseMenuSharePictureButtonBgDownColor);
  // game_over_theme_button takes the slots of the GIF share button, not those of theme_button
  // above, so a change to these slots shows on both.
  for (engine::Button* button : {panel.share_gif_button, panel.game_over_theme_button}) {
    paint(button, PauseMenuShareGifButtonBgUpColor, PauseMenuShareGifButtonBgDownColor);
  }
  paint(panel.back_button_icon, PauseMenuHomeButtonIconColor);
  paint(panel.restart_button_icon, PauseMenuRestartButtonIconColor);
  paint(panel.hide_game_over_button, PauseMenuHideGameOverButtonUp,
        PauseMenuHideGameOverButtonDown);
  paint(panel.share_icon, PauseMenuShareIconColor);
  paint(panel.share_icons_small, PauseMenuShareIconColor);
  paint(panel.back_ground, popupPanelBgColor);
}

void ColorGifShare(const Brush& paint, const ShareGifPanel& panel) {
  paint(panel.background, popupPanelBgColor);
  paint(panel.container_box, ShareGIFContainerBackgroundColor);
  paint(panel.percentage_text, ShareGIFPercentageTextColor);
  // The three share buttons pass a third slot for their disabled state; the close button passes
  // none.
  paint(panel.facebook_button, ShareGIFFacebookButtonUpColor, ShareGIFFacebookButtonDownColor,
        ShareGIFFacebookButtonDisabledColor);
  paint(panel.twitter_button, ShareGIFTwitterButtonUpColor, ShareGIFTwitterButtonDownColor,
        ShareGIFTwitterButtonDisabledColor);
  paint(panel.close_button, ShareGIFCloseButtonUpColor, ShareGIFCloseButtonDownColor);
  paint(panel.native_share_button, ShareGIFNativeShareButtonUpColor,
        ShareGIFNativeShareButtonDownColor, ShareGIFNativeShareButtonDisabledColor);
}

void ColorPictureShare(const Brush& paint, const SharePicturePanel& panel) {
  // The GIF share, game over and popup panels take their backgrounds from this slot too, so all
  // four change together.
  paint(panel.background, popupPanelBgColor);
  paint(panel.container_box, SharePictureContainerBackgroundColor);
  paint(panel.facebook_button, SharePictureFacebookButtonUpColor,
        SharePictureFacebookButtonDownColor, SharePictureFacebookButtonDisabledColor);
  paint(panel.twitter_button, SharePictureTwitterButtonUpColor, SharePictureTwitterButtonDownColor,
        SharePictureTwitterButtonDisabledColor);
  paint(panel.close_button, SharePictureCloseButtonUpColor, SharePictureCloseButtonDownColor);
  paint(panel.native_share_button, SharePictureNativeShareButtonUpColor,
        SharePictureNativeShareButtonDownColor, SharePictureNativeShareButtonDisabledColor);
}

void ColorPopup(const Brush& paint, const PopupPanel& popup) {
  // This background is a button, so it needs an up and a down slot; giving the same one twice
  // keeps its colour steady while it is pressed.
  paint(popup.back_ground, popupPanelBgColor, popupPanelBgColor);
  paint(popup.button, GenericPopupLinkButtonUpColor, GenericPopupLinkButtonDownColor);
  paint(popup.close_button, GenericPopupCloseButtonUpColor, GenericPopupCloseButtonDownColor);
}

void ColorStars(const Brush& paint) {
  const GameOverPanel& game_over = GameOverPanel::Instance();
  for (const StarVideoOffer& offer :
       {MainMenuPanel::Instance().rewarded_video, game_over.rewarded_video}) {
    paint(offer.button, RewardedVideoButtonUpColor, RewardedVideoButtonDownColor);
    paint(offer.icon, RewardedVideoButtonIconColor);
    paint(offer.text, RewardedVideoButtonTextColor);
    paint(offer.star_icon, RewardedVideoButtonStarIconColor);
  }
  paint(UIManager::Instance().lbl_star, StarColor);
  paint(UIManager::Instance().lbl_star_icon, StarColor);
  paint(TopPanel::Instance().star_icon, StarColor);
  paint(TopPanel::Instance().star_label, StarColor);
  // The same slot as the score in ColorGameOver, so that the stars match it and not the other star
  // elements.
  paint(game_over.gameover_star, PauseMenuScoreBackground);
  paint(game_over.gameover_star_icon, PauseMenuScoreBackground);
}

}  // namespace

void ColorPanels(const ThemeColors& colors) {
  const Brush paint{colors};
  ColorGameHeader(paint, MainMenuPanel::Instance());
  ColorPowerUps(paint, MainMenuPanel::Instance().power_ups);
  ColorMainMenu(paint, MainMenuPanel::Instance());
  ColorSettings(paint, SettingsPanel::Instance());
  paint(FriendsPanel::Instance().background, FriendsListBackground);
  ColorGameOver(paint, GameOverPanel::Instance());
  ColorGifShare(paint, ShareGifPanel::Instance());
  ColorPictureShare(paint, SharePicturePanel::Instance());
  ColorPopup(paint, PopupPanel::Instance());
  // With the star system off, the elements in ColorStars keep the colours they have.
  if (IsStarSystemEnabled()) ColorStars(paint);
}

Color PowerUpIconColor(const ThemeColors& colors) {
  constexpr Color kDarkGrey = Color::Rgb(0x404145);
  // Lies between the channel values 200 and 201 of 255, so float rounding cannot tip the
  // comparison: 200 does not count as light, 201 does.
  constexpr float kLight = 200.5f / 255;
  const Color face = colors[MainMenuScoreCupIcon];
  const Color icon = colors[PauseMenuHomeButtonIconColor];
  // Dark grey steps in where the icon would be hard to see: on a face of the very same colour, or
  // on a light one. Red and green alone decide what is light. A yellow face of 255, 230, 0 gives 1
  // and 0.90, both above 0.786, and gets dark grey; a face of 255, 100, 100 keeps the icon's
  // colour unless the two are equal.
  return face == icon || (face.r > kLight && face.g > kLight) ? kDarkGrey : icon;
}

}  // namespace duovex::screens
