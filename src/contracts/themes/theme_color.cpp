/*
 * Fills a new ThemeColors so that a theme can leave slots unset and still have a colour in each.
 * The constructor whitens the whole array, then walks the table and writes its entries over the
 * white through the class's own operator[]. Entries name their slot, so the table's order need not
 * follow the enum's, and a slot without an entry, such as StrokeColor, stays opaque white. Colours
 * are packed integers here and become float channels between 0 and 1 on the way in.
 */
#include "contracts/themes/theme_color.h"

#include <cstdint>

namespace duovex::contracts {
namespace {

using enum ThemeColor;

// One table row. The constructor's loop unpacks it by position, slot first and rgba second, so the
// order of the two fields matters there.
struct Fallback {
  ThemeColor slot;
  // Packed as 0xRRGGBBAA with the alpha in the lowest byte, so all eight digits are needed: a bare
  // 0x98DC55 would be split into the colour 0x0098DC and the alpha 0x55, a third opaque.
  std::uint32_t rgba;
};

// Slots that are not listed are opaque white.
constexpr Fallback kFallbacks[] = {
    {MainMenuPlayButtonUp, 0x98DC55FF},
    {MainMenuPlayButtonDown, 0x6AAC2AFF},
    {MainMenuFacebookButtonUp, 0x7E8ED5FF},
    {MainMenuFacebookButtonDown, 0x5E6EC1FF},
    {MainMenuRateButtonUp, 0xED954AFF},
    {MainMenuRateButtonDown, 0xD87D31FF},
    {MainMenuSettingsButtonUp, 0xFFFFFF00},
    {MainMenuSettingsButtonDown, 0x8BDFFFFF},
    {MainMenuSettingsIcon, 0x5CBEE4FF},
    {MainMenuSettingsCloseButtonUp, 0x5CBEE400},
    {MainMenuSettingsCloseButtonDown, 0x8BDFFFFF},
    {MainMenuThemeButtonUp, 0x727272FF},
    {MainMenuThemeButtonDown, 0x727272FF},
    {SettingsMenuButtonDown, 0x8BDFFFFF},
    {SettingsMenuIcon, 0x5CBDE3FF},
    {SettingsMenuBackground, 0x5CBEE4FF},
    {FriendsListBackground, 0x7E8ED5FF},
    {MainMenuScoreCupIcon, 0x5CBEE4FF},
    {MainMenuScoreTextColor, 0x5CBEE4FF},
    {InGameCurrentScoreTextColor, 0x98DC55FF},
    {InGameTopScoreTextColor, 0x5CBEE4FF},
    {PauseMenuScoreBackground, 0x5CBEE4FF},
    {PauseMenuHomeButtonUp, 0xDE6E5FFF},
    {PauseMenuHomeButtonDown, 0xC34B3BFF},
    {PauseMenuRestartButtonUp, 0xED9549FF},
    {PauseMenuRestartButtonDown, 0xD47C32FF},
    {PauseMenuSFXButtonIconColor, 0xFFC63EFF},
    {PauseMenuSFXButtonUp, 0xFFC63EFF},
    {PauseMenuSFXButtonDown, 0xCE9612FF},
    {PauseMenuPlayButtonUp, 0x98DC55FF},
    {PauseMenuPlayButtonDown, 0x6AAE28FF},
    {PauseMenuHideGameOverButtonUp, 0x7E8ED5AA},
    {PauseMenuHideGameOverButtonDown, 0x4659ACFF},
    {pauseMenuThemeButtonUpColor, 0xED9549FF},
    {pauseMenuThemeButtonDownColor, 0xCE762CFF},
    {PauseMenuRateButtonBgUpColor, 0x00FF00FF},
    {PauseMenuRateButtonBgDownColor, 0x00FF00FF},
    {PauseMenuSharePictureButtonBgUpColor, 0x00FF00FF},
    {PauseMenuSharePictureButtonBgDownColor, 0x00FF00FF},
    {PauseMenuShareGifButtonBgUpColor, 0x00FF00FF},
    {PauseMenuShareGifButtonBgDownColor, 0x00FF00FF},
    {ShareGIFContainerBackgroundColor, 0x70C3DEFF},
    {ShareGIFFacebookButtonUpColor, 0x3A5795FF},
    {ShareGIFFacebookButtonDownColor, 0x3A5795FF},
    {ShareGIFFacebookButtonDisabledColor, 0x505050FF},
    {ShareGIFTwitterButtonUpColor, 0x4BBBC6FF},
    {ShareGIFTwitterButtonDownColor, 0x4BBBC6FF},
    {ShareGIFTwitterButtonDisabledColor, 0x505050FF},
    {ShareGIFNativeShareButtonUpColor, 0x5AC864FF},
    {ShareGIFNativeShareButtonDownColor, 0x469650FF},
    {ShareGIFNativeShareButtonDisabledColor, 0x505050FF},
    {ShareGIFCloseButtonUpColor, 0xC86464FF},
    {ShareGIFCloseButtonDownColor, 0xC86464FF},
    {SharePictureContainerBackgroundColor, 0x70C3DEFF},
    {SharePictureFacebookButtonUpColor, 0x3A5795FF},
    {SharePictureFacebookButtonDownColor, 0x3A5795FF},
    {SharePictureFacebookButtonDisabledColor, 0x505050FF},
    {SharePictureTwitterButtonUpColor, 0x4BBBC6FF},
    {SharePictureTwitterButtonDownColor, 0x4BBBC6FF},
    {SharePictureTwitterButtonDisabledColor, 0x505050FF},
    {SharePictureNativeShareButtonUpColor, 0x5AC864FF},
    {SharePictureNativeShareButtonDownColor, 0x469650FF},
    {SharePictureNativeShareButtonDisabledColor, 0x505050FF},
    {SharePictureCloseButtonUpColor, 0xC86464FF},
    {SharePictureCloseButtonDownColor, 0xC86464FF},
    {TrashButtonBGColor, 0x00000000},
    {TrashButtonOverBGColor, 0xF0C8A0FF},
    {TrashButtonTrashIconColor, 0x000000FF},
    {TrashButtonTextColor, 0x000000FF},
    {TrashButtonPlayIconColor, 0x000000FF},
    {TrashTutorialBGColor, 0x2891C8FF},
    {TrashTutorialImage1Color, 0xFFFFFF7F},
    {TrashTutorialImage2Color, 0xFFFFFF7F},
    {gridCubeColor, 0xE1E1E1FF},
    {pauseButtonUpColor, 0x00000000},
    {pauseButtonDownColor, 0xF1C9A3FF},
    {popupPanelBgColor, 0xFFFFFF7D},
};

}  // namespace

ThemeColors::ThemeColors() {
  // Has to run before the loop, since it overwrites every element and would wipe the table's
  // colours.
  colors_.fill(engine::kWhite);
  // The shift drops the alpha byte and the mask keeps it alone: 0x7E8ED5AA gives Rgb(0x7E8ED5, 170
  // / 255), about 0.67 opaque. Should a slot be listed twice, the later entry wins.
  for (const auto& [slot, rgba] : kFallbacks) {
    (*this)[slot] = engine::Color::Rgb(rgba >> 8, (rgba & 0xFF) / 255.f);
  }
}

}  // namespace duovex::contracts
