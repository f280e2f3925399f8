/*
 * Spreads a small palette over the many colour slots of a theme. Buttons, surfaces and inks are
 * derived in separate passes that share nothing but the palette and the result. The passes still
 * depend on each other by convention: an ink is fitted to the surface that another pass fills, so
 * a change to a surface colour needs a matching change to the ink on it.
 */
#include "screens/themes/art/derive_colors.h"

#include <initializer_list>

#include "screens/themes/contrast.h"

namespace duovex::screens {
namespace {

using contracts::ThemeColor;
using contracts::ThemeColors;
using engine::Color;
using engine::kBlack;
using engine::kWhite;
using enum ThemeColor;

struct ButtonSlots {
  ThemeColor up;
  ThemeColor down;
};

void Fill(ThemeColors& colors, Color color, std::initializer_list<ThemeColor> slots) {
  for (const ThemeColor slot : slots) colors[slot] = color;
}

void FillButtons(ThemeColors& colors, Color up, std::initializer_list<ButtonSlots> buttons) {
  for (const ButtonSlots& button : buttons) {
    colors[button.up] = up;
    // Derived from the adjusted up colour rather than from the palette, so a button that was
    // already darkened for legibility still darkens visibly when pressed. Going towards black also
    // keeps white icons readable during the press.
    colors[button.down] = Mix(up, kBlack, 0.18f);
  }
}

Color UnderWhite(Color color) { return Legible(color, kWhite); }

// Each call gives one palette colour to a family of buttons. The play, panel, warm and alert
// colours go through UnderWhite first, because the icon and text slots filled at the end are plain
// white.
void DeriveButtons(const ThemePalette& palette, ThemeColors& colors) {
  FillButtons(colors, UnderWhite(palette.play),
              {{MainMenuPlayButtonUp, MainMenuPlayButtonDown},
               {PauseMenuPlayButtonUp, PauseMenuPlayButtonDown},
               {PauseMenuRestartButtonUp, PauseMenuRestartButtonDown},
               {ShareGIFNativeShareButtonUpColor, ShareGIFNativeShareButtonDownColor},
               {SharePictureNativeShareButtonUpColor, SharePictureNativeShareButtonDownColor},
               {GenericPopupLinkButtonUpColor, GenericPopupLinkButtonDownColor}});
  FillButtons(colors, UnderWhite(palette.panel),
              {{MainMenuThemeButtonUp, MainMenuThemeButtonDown},
               {pauseMenuThemeButtonUpColor, pauseMenuThemeButtonDownColor},

               {PauseMenuHideGameOverButtonUp, PauseMenuHideGameOverButtonDown},
               {PauseMenuShareGifButtonBgUpColor, PauseMenuShareGifButtonBgDownColor},
               {ShareGIFFacebookButtonUpColor, ShareGIFFacebookButtonDownColor},
               {ShareGIFTwitterButtonUpColor, ShareGIFTwitterButtonDownColor},
               {SharePictureFacebookButtonUpColor, SharePictureFacebookButtonDownColor},
               {SharePictureTwitterButtonUpColor, SharePictureTwitterButtonDownColor}});
  FillButtons(colors, UnderWhite(palette.warm),
              {{MainMenuFacebookButtonUp, MainMenuFacebookButtonDown},
               {PauseMenuSFXButtonUp, PauseMenuSFXButtonDown},
               {PauseMenuSharePictureButtonBgUpColor, PauseMenuSharePictureButtonBgDownColor},
               {RewardedVideoButtonUpColor, RewardedVideoButtonDownColor}});
  FillButtons(colors, UnderWhite(palette.alert),
              {{MainMenuRateButtonUp, MainMenuRateButtonDown},
               {PauseMenuRateButtonBgUpColor, PauseMenuRateButtonBgDownColor},
               {PauseMenuHomeButtonUp, PauseMenuHomeButtonDown},
               {ShareGIFCloseButtonUpColor, ShareGIFCloseButtonDownColor},
               {SharePictureCloseButtonUpColor, SharePictureCloseButtonDownColor},
               {GenericPopupCloseButtonUpColor, GenericPopupCloseButtonDownColor}});
  // The reverse of the other buttons: the face is white, and DeriveSurfaces gives SettingsMenuIcon
  // a colour that is legible against white.
  FillButtons(colors, kWhite, {{SettingsMenuButtonUp, SettingsMenuButtonDown}});
  // The cell colour is used as it is. DeriveInks fits pauseButtonIconColor and
  // MainMenuSettingsIcon to palette.cell, so adjusting the face here would upset that match.
  FillButtons(colors, palette.cell,
              {{pauseButtonUpColor, pauseButtonDownColor},
               {MainMenuSettingsButtonUp, MainMenuSettingsButtonDown},
               {MainMenuSettingsCloseButtonUp, MainMenuSettingsCloseButtonDown}});
  // Halfway between the cell colour and a middle grey, so that disabled share buttons lose their
  // own hue and all look alike.
  Fill(colors, Mix(palette.cell, Color::Rgb(0x808080), 0.5f),
       {ShareGIFFacebookButtonDisabledColor, ShareGIFTwitterButtonDisabledColor,
        ShareGIFNativeShareButtonDisabledColor, SharePictureFacebookButtonDisabledColor,
        SharePictureTwitterButtonDisabledColor, SharePictureNativeShareButtonDisabledColor});
  Fill(colors, kWhite,
       {MainMenuPlayIconColor, PauseMenuHomeButtonIconColor, PauseMenuRestartButtonIconColor,
        PauseMenuSFXButtonIconColor, PauseMenuShareIconColor, RewardedVideoButtonIconColor,
        RewardedVideoButtonStarIconColor, RewardedVideoButtonTextColor});
}

void DeriveSurfaces(const ThemePalette& palette, ThemeColors& colors) {
  colors[mainBgColor] = palette.background;
  // Nearly opaque: it is the game-over page after a theme switch, with the board behind it.
  colors[popupPanelBgColor] = palette.background.WithAlpha(0.97f);
  Fill(colors, palette.cell,
       {gridCubeColor, ShareGIFContainerBackgroundColor, SharePictureContainerBackgroundColor,
        TrashButtonBGColor});
  // Asks for the text contrast explicitly, since white text such as GenericPopupTextColor is read
  // on these surfaces.
  Fill(colors, Legible(palette.panel, kWhite, kTextContrast),
       {SettingsMenuBackground, SettingsMenuIcon, FriendsListBackground, TrashTutorialBGColor,
        GenericPopupTextBackgroundColor});
  // This one is both a card under white text and a text on the background.
  colors[PauseMenuScoreBackground] = Legible(UnderWhite(palette.panel), palette.background);
  colors[TrashButtonOverBGColor] = UnderWhite(palette.alert);
  Fill(colors, kWhite,
       {GenericPopupTextColor, TrashButtonOverTrashIconColor, TrashButtonOverTextColor,
        TrashButtonOverPlayIconColor, TrashTutorialImage1Color, TrashTutorialImage2Color});
}

void DeriveInks(const ThemePalette& palette, ThemeColors& colors) {
  // The same ink is fitted twice, here to the background and below to the cell colour, so the two
  // groups can end up as different colours.
  Fill(colors, Legible(palette.ink, palette.background),
       {MainMenuScoreCupIcon, MainMenuScoreTextColor, InGameTopScoreTextColor});
  Fill(colors, Legible(palette.ink, palette.cell),
       {pauseButtonIconColor, MainMenuSettingsIcon, ShareGIFPercentageTextColor,
        TrashButtonTrashIconColor, TrashButtonTextColor, TrashButtonPlayIconColor});
  // On a dark background the score needs more than the least contrast to look lit.
  const bool dark = ContrastRatio(palette.background, kWhite) > kTextContrast;
  colors[InGameCurrentScoreTextColor] =
      Legible(palette.play, palette.background, dark ? kTextContrast : kIconContrast);
  colors[StarColor] = Legible(palette.star, palette.background);
  // The animation takes the star colour unadjusted, unlike StarColor above, which has to stand out
  // from the background.
  Fill(colors, palette.star, {StarAnimationStarColor, StarAnimationParticleColor});
  // Translucent, so the stroke takes on the colour beneath it: it lightens a dark theme and
  // slightly darkens a light one.
  colors[StrokeColor] = dark ? kWhite.WithAlpha(0.22f) : kBlack.WithAlpha(0.08f);
}

}  // namespace

ThemeColors DeriveColors(const ThemePalette& palette) {
  // The passes write separate slots, so their order does not matter. A new ThemeColor has to be
  // added to one of them, or it keeps the value that ThemeColors starts with.
  ThemeColors colors;
  DeriveButtons(palette, colors);
  DeriveSurfaces(palette, colors);
  DeriveInks(palette, colors);
  return colors;
}

}  // namespace duovex::screens
