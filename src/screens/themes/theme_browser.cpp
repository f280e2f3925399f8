#include "screens/themes/theme_browser.h"

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "contracts/ads/iad_manager.h"
#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "engine/core/device.h"
#include "engine/motion/tween.h"
#include "screens/manager/ui_manager.h"
#include "screens/themes/limited_time_theme_manager.h"
#include "screens/themes/special_day_theme_manager.h"
#include "support/format.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::Theme;

constexpr int kFirstMovablePlace = 3;
constexpr float kBannerRoom = 120;
constexpr float kReturnMemoryAfter = 0.2f;
// The first page of tiles, and a row beyond it, is drawn a while after the start, so that the
// first browse finds it ready; the rest is asked for while the browser is open. A tile's picture is
// built and drawn offstage, and the frame that asks for it only works out its size: ahead of the
// browse, in a game under way, that is a tile a frame, and in the open browser a row a frame.
constexpr float kPrepareFirstPageAfter = 3;
constexpr int kFirstPageTiles = 12;
constexpr int kTilesAskedForEachFrameAhead = 1;
constexpr int kTilesAskedForEachFrame = 3;

bool IsMovable(Theme theme) {
  return theme != Theme::DAY && theme != Theme::NIGHT && theme != Theme::SOFT;
}

void ShowAt(const ThemeSelector& tile, int place) {
  tile.Owner().SetSiblingIndex(place);
  tile.Owner().SetActive(true);
}

}  // namespace

void ThemeBrowser::Start() {
  PutBelowScreen(*container);
  Bind(*close_button, [this] { OnCloseButtonClicked(); });
  for (ThemeSelector* tile : theme_selectors) {
    if (!theme_selector_dict_.emplace(tile->theme, tile).second) {
      throw std::logic_error("Two tiles show the theme " + support::EnumName(tile->theme));
    }
  }
  if (IsStarSystemEnabled()) LimitedTimeThemeManager::Instance().Init();
  engine::tween::DelayedCall(Owner(), kPrepareFirstPageAfter, [this] { preparing_ahead_ = true; });
}

void ThemeBrowser::Show() {
  FitToBanner();
  if (IsStarSystemEnabled()) {
    SortTiles();
    PlaceLimitedTiles();
  }
  for (const auto& [theme, tile] : theme_selector_dict_) PrepareTile(*tile);
  pictures_asked_for_ = kTilesAskedForEachFrame;
  PreparePictures(pictures_asked_for_);
  PopupRoot::Show(*container, false, 0);
  is_shown_ = true;
  UIManager::OnThemeStoreOpened();
}

void ThemeBrowser::Update() {
  if (!is_shown_) {
    if (!preparing_ahead_) return;
    ahead_asked_for_ += kTilesAskedForEachFrameAhead;
    PreparePictures(ahead_asked_for_);
    preparing_ahead_ = ahead_asked_for_ < kFirstPageTiles;
    return;
  }
  if (theme_selectors.empty()) return;
  if (pictures_asked_for_ >= static_cast<int>(theme_selectors.size())) {
    // In a window of another size the pictures are shown at another size; the first tile, which
    // never moves, finds that out for them all.
    const ThemeSelector& first = *theme_selectors.front();
    if (!first.prepare_picture || !first.prepare_picture()) return;
    pictures_asked_for_ = 0;
  }
  pictures_asked_for_ += kTilesAskedForEachFrame;
  PreparePictures(pictures_asked_for_);
}

void ThemeBrowser::Hide(Action on_complete) {
  UIManager::OnButtonClick();
  // The UI stays in use: the browser opens from the main menu or over another panel.
  PopupRoot::Hide(*container, true, 0, -1, [this, on_complete = std::move(on_complete)] {
    if (on_complete) on_complete();
    // The renderer lets go of the tiles' textures once they are off screen; what they held then
    // goes back to the system.
    engine::tween::DelayedCall(Owner(), kReturnMemoryAfter, [] { malloc_trim(0); });
  });
  is_shown_ = false;
  UIManager::OnThemeStoreClosed();
}

void ThemeBrowser::UseItem(Theme theme) {
  GameServices::GetThemeService().SwitchTheme(theme);
  Hide();
  UIManager::SendSkinAnalytics("select", support::EnumName(theme));
}

void ThemeBrowser::FitToBanner() {
  const float room = GameServices::GetAdManager().IsBannerShown() ? kBannerRoom : 0;
  theme_browser_panel->SetSizeDelta({0, engine::Screen::kHeight - room});
  theme_browser_scroll_content->SetAnchoredPosition({0, -room});
  scroll_view->SetOffset(0);
}

void ThemeBrowser::SortTiles() {
  for (const Theme theme : LimitedTimeThemeManager::Instance().GetAllLimitedThemes()) {
    if (const ThemeSelector* tile = TileOf(theme)) tile->Owner().SetActive(false);
  }
  std::vector<ThemeSelector*> tiles = theme_selectors;
  std::erase_if(tiles, [](const ThemeSelector* tile) { return !IsMovable(tile->theme); });
  std::ranges::stable_sort(tiles, std::greater(), [](const ThemeSelector* tile) {
    return GameServices::GetThemeService().GetPurchaseDate(tile->theme);
  });
  int place = kFirstMovablePlace;
  for (ThemeSelector* tile : tiles) {
    ShowAt(*tile, place++);
    if (tile->limited_container) tile->limited_container->SetActive(false);
    if (tile->days_left_text) tile->days_left_text->text.clear();
  }
}

void ThemeBrowser::PlaceLimitedTiles() {
  LimitedTimeThemeManager& limited = LimitedTimeThemeManager::Instance();
  int place = kFirstMovablePlace;
  for (const Theme theme : limited.GetLimitedThemes()) {
    if (ThemeSelector* tile = TileOf(theme)) {
      ShowAt(*tile, place);
      if (tile->days_left_text) {
        tile->days_left_text->text = support::Format("{0} days left", limited.GetRemainingDays());
      }
    }
    ++place;
  }
}

void ThemeBrowser::PrepareTile(ThemeSelector& tile) {
  const SpecialDayThemeManager& special_day = SpecialDayThemeManager::Instance();
  if (special_day.IsSpecialThemeActive() && special_day.GetActiveTheme() == tile.theme) {
    tile.Owner().SetActive(true);
  }
  const auto use = [this, theme = tile.theme] { UseItem(theme); };
  Bind(*tile.button, use);
  if (IsStarSystemEnabled()) Bind(*tile.container_button, use);
  tile.use_label->Owner().SetActive(true);
}

void ThemeBrowser::PreparePictures(int count) {
  std::vector<ThemeSelector*> shown = theme_selectors;
  std::erase_if(shown, [](const ThemeSelector* tile) { return !tile->Owner().ActiveSelf(); });
  std::ranges::sort(shown, {},
                    [](const ThemeSelector* tile) { return tile->Owner().SiblingIndex(); });
  if (static_cast<int>(shown.size()) > count) shown.resize(count);
  for (ThemeSelector* tile : shown) {
    if (tile->prepare_picture) tile->prepare_picture();
  }
}

void ThemeBrowser::Bind(engine::Button& button, Action action) {
  button.on_click.clear();
  // A tap while the browser slides out would close it twice and leave the game without controls.
  button.on_click.connect([this, action = std::move(action)] {
    if (is_shown_) action();
  });
}

ThemeSelector* ThemeBrowser::TileOf(Theme theme) const {
  const auto found = theme_selector_dict_.find(theme);
  return found == theme_selector_dict_.end() ? nullptr : found->second;
}

}  // namespace duovex::screens
