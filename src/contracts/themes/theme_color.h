#pragma once

#include <array>
#include <cstddef>

#include "engine/core/color.h"

namespace duovex::contracts {

// The colour slots of a theme, one for each element of the UI. A button has an Up and a Down slot.
// clang-format off
enum class ThemeColor {
  // Main menu
  MainMenuPlayIconColor, MainMenuPlayButtonUp, MainMenuPlayButtonDown, MainMenuFacebookButtonUp,
  MainMenuFacebookButtonDown, MainMenuRateButtonUp, MainMenuRateButtonDown,
  MainMenuSettingsButtonUp, MainMenuSettingsButtonDown, MainMenuSettingsIcon,
  MainMenuSettingsCloseButtonUp, MainMenuSettingsCloseButtonDown, MainMenuThemeButtonUp,
  MainMenuThemeButtonDown,
  // Settings and friends
  SettingsMenuButtonUp, SettingsMenuButtonDown, SettingsMenuIcon, SettingsMenuBackground,
  FriendsListBackground,
  // Scores
  MainMenuScoreCupIcon, MainMenuScoreTextColor, InGameCurrentScoreTextColor,
  InGameTopScoreTextColor,
  // Pause and game-over panel
  PauseMenuScoreBackground, PauseMenuHomeButtonIconColor, PauseMenuHomeButtonUp,
  PauseMenuHomeButtonDown, PauseMenuRestartButtonIconColor, PauseMenuRestartButtonUp,
  PauseMenuRestartButtonDown, PauseMenuSFXButtonIconColor, PauseMenuSFXButtonUp,
  PauseMenuSFXButtonDown, PauseMenuPlayButtonUp, PauseMenuPlayButtonDown,
  PauseMenuHideGameOverButtonUp, PauseMenuHideGameOverButtonDown, pauseMenuThemeButtonUpColor,
  pauseMenuThemeButtonDownColor, PauseMenuRateButtonBgUpColor, PauseMenuRateButtonBgDownColor,
  PauseMenuSharePictureButtonBgUpColor, PauseMenuSharePictureButtonBgDownColor,
  PauseMenuShareGifButtonBgUpColor, PauseMenuShareGifButtonBgDownColor, PauseMenuShareIconColor,
  // GIF share panel
  ShareGIFContainerBackgroundColor, ShareGIFPercentageTextColor, ShareGIFFacebookButtonUpColor,
  ShareGIFFacebookButtonDownColor, ShareGIFFacebookButtonDisabledColor,
  ShareGIFTwitterButtonUpColor, ShareGIFTwitterButtonDownColor, ShareGIFTwitterButtonDisabledColor,
  ShareGIFNativeShareButtonUpColor, ShareGIFNativeShareButtonDownColor,
  ShareGIFNativeShareButtonDisabledColor, ShareGIFCloseButtonUpColor, ShareGIFCloseButtonDownColor,
  // Picture share panel
  SharePictureContainerBackgroundColor, SharePictureFacebookButtonUpColor,
  SharePictureFacebookButtonDownColor, SharePictureFacebookButtonDisabledColor,
  SharePictureTwitterButtonUpColor, SharePictureTwitterButtonDownColor,
  SharePictureTwitterButtonDisabledColor, SharePictureNativeShareButtonUpColor,
  SharePictureNativeShareButtonDownColor, SharePictureNativeShareButtonDisabledColor,
  SharePictureCloseButtonUpColor, SharePictureCloseButtonDownColor,
  // Trash
  TrashButtonBGColor, TrashButtonOverBGColor, TrashButtonTrashIconColor,
  TrashButtonOverTrashIconColor, TrashButtonTextColor, TrashButtonOverTextColor,
  TrashButtonPlayIconColor, TrashButtonOverPlayIconColor, TrashTutorialBGColor,
  TrashTutorialImage1Color, TrashTutorialImage2Color,
  // Board, pause button and popups
  mainBgColor, gridCubeColor, pauseButtonIconColor, pauseButtonUpColor, pauseButtonDownColor,
  popupPanelBgColor, GenericPopupCloseButtonUpColor, GenericPopupCloseButtonDownColor,
  GenericPopupLinkButtonUpColor, GenericPopupLinkButtonDownColor, GenericPopupTextColor,
  GenericPopupTextBackgroundColor,
  // Rewarded video and stars
  RewardedVideoButtonUpColor, RewardedVideoButtonDownColor, RewardedVideoButtonIconColor,
  RewardedVideoButtonStarIconColor, RewardedVideoButtonTextColor, StarColor, StarAnimationStarColor,
  StarAnimationParticleColor,
  // Blocks
  StrokeColor,
};
// clang-format on

inline constexpr std::size_t kThemeColorCount =
    static_cast<std::size_t>(ThemeColor::StrokeColor) + 1;

// A colour for every slot. The initial ones are fallbacks for slots that a theme leaves unset; they
// do not make a readable theme by themselves.
class ThemeColors {
 public:
  ThemeColors();

  engine::Color& operator[](ThemeColor slot) { return colors_[static_cast<std::size_t>(slot)]; }
  engine::Color operator[](ThemeColor slot) const {
    return colors_[static_cast<std::size_t>(slot)];
  }

 private:
  std::array<engine::Color, kThemeColorCount> colors_;
};

}  // namespace duovex::contracts
