#pragma once

#include <map>
#include <vector>

#include "contracts/services/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "screens/manager/popup_root.h"
#include "screens/manager/scene_singleton.h"
#include "screens/themes/theme_selector.h"

namespace duovex::screens {

// The scrolling page of theme tiles. A tap on one switches to its theme and closes the page.
class ThemeBrowser : public SceneSingleton<ThemeBrowser, PopupRoot> {
 public:
  void Show();
  void Hide(Action on_complete = {});
  void OnCloseButtonClicked() { Hide(); }
  void UseItem(contracts::Theme theme);

  bool IsShown() const { return is_shown_; }

  engine::Object* theme_browser_panel = nullptr;
  engine::Object* theme_browser_scroll_content = nullptr;
  engine::ScrollView* scroll_view = nullptr;
  engine::Button* close_button = nullptr;
  // Siblings, beginning with the three that never move.
  std::vector<ThemeSelector*> theme_selectors;

 protected:
  void Start() override;
  void Update() override;

 private:
  void FitToBanner();
  void SortTiles();
  void PlaceLimitedTiles();
  void PrepareTile(ThemeSelector& tile);
  // Has the pictures of the first `count` tiles on the page drawn off the frame, in page order.
  void PreparePictures(int count);
  void Bind(engine::Button& button, Action action);
  ThemeSelector* TileOf(contracts::Theme theme) const;

  bool is_shown_ = false;
  // How many tiles from the top of the page have had their pictures asked for in this browse.
  int pictures_asked_for_ = 0;
  // Whether the first page's pictures are being asked for ahead of the first browse, and how many.
  bool preparing_ahead_ = false;
  int ahead_asked_for_ = 0;
  std::map<contracts::Theme, ThemeSelector*> theme_selector_dict_;
};

}  // namespace duovex::screens
