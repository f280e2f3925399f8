/*
 * Builds the menu that slides up from the bottom, with its settings and friends pages, and the
 * template for one row of the friends list. The builders create the objects and store pointers to
 * them in UIManager, MainMenuPanel, SettingsPanel and FriendsPanel, which need them later. Parts
 * are mostly placed from the menu's top edge with y pointing up, so lower ones have more negative
 * offsets. Siblings added later lie in front, so the order of the calls matters.
 */
#include <algorithm>
#include <string>

#include "engine/core/device.h"
#include "engine/ui/layout.h"
#include "screens/layout/canvases.h"
#include "screens/layout/panel_layouts.h"
#include "screens/layout/shared_parts.h"
#include "screens/panels/friends_panel.h"
#include "screens/panels/settings_panel.h"
#include "screens/widgets/controls.h"

namespace duovex::screens {
namespace {

using engine::At;
using engine::CenteredAt;
using engine::kTop;
using engine::Object;
using engine::Screen;
using enum ThemeColor;

// Also the distance over which the veil fades in, so the menu's size and the fade stay in step.
constexpr float kMenuHeight = 820;
constexpr float kTitleY = -105;

// Veils the main menu, the more the further the bottom menu has come up.
class Veil : public engine::Layout {
 public:
  // Holds a reference, so the menu must outlive the veil; here it is an ancestor of the veil's
  // object.
  explicit Veil(const Object& menu) : menu_(menu) {}

  void Arrange() override {
    // At y = -820 the menu is fully down and this gives 0; at -410 it gives 0.5, an alpha of 0.35;
    // at 0 it gives 1, an alpha of 0.7. The clamp keeps an overshoot above 0 from darkening the
    // veil further.
    const float risen = std::clamp(1 + menu_.AnchoredPosition().y / kMenuHeight, 0.f, 1.f);
    // The colour is fetched again on each call, so the veil follows a change of theme.
    Owner().Get<engine::Image>()->color = CurrentColor(popupPanelBgColor).WithAlpha(0.7f * risen);
  }

 private:
  const Object& menu_;
};

// It reaches on below the menu, so that the slide's overshoot opens no gap.
engine::Image& AddSheet(Object& page, std::string title, ThemeColor surface) {
  // The sheet is 1020 high and hangs from the menu's top, so the extra 200 and the rounded lower
  // corners lie below the menu's bottom edge.
  engine::Image& sheet = engine::AddShape(
      page, "Background", At(kTop, {}, {Screen::kWidth, kMenuHeight + 200}), engine::kWhite, 72);
  AddLabel(page, "Title", CenteredAt(kTop, {0, kTitleY}, {600, 100}), std::move(title), 68,
           InkOn(surface));
  return sheet;
}

// `column` counts from the middle.
IconButton AddSetting(Object& page, SettingsPanel& panel, std::string name, float column, int row,
                      std::string_view icon, std::string caption) {
  // Four columns use half steps, -1.5 to 1.5, giving x = -354, -118, 118 and 354; three use -1, 0
  // and 1, giving -236, 0 and 236. Either way the row is centred. Row 0 lies at y = -285 and row 1
  // at -540.
  const engine::Vec2 center{column * 236, -285.f - row * 255};
  AddLabel(page, name + "Caption", CenteredAt(kTop, center + engine::Vec2{0, -112}, {228, 52}),
           std::move(caption), 34, InkOn(SettingsMenuBackground));
  // The name is moved away here, so the caption above, which also uses it, has to come first.
  const IconButton button = AddRoundButton(
      page, std::move(name), CenteredAt(kTop, center, {156, 156}), icon, Slot(SettingsMenuIcon));
  panel.images.push_back(button.icon);
  return button;
}

void BuildSettings(Object& page, SettingsPanel& panel) {
  // The sheet goes in first, so that the buttons lie in front of it.
  panel.background = &AddSheet(page, "Settings", SettingsMenuBackground);

  const IconButton sound = AddSetting(page, panel, "Sound", -1.5f, 0, "sound", "Sound");
  panel.btn_sfx = sound.button;
  // One mark serves both fields, so a change through either shows on the same icon.
  panel.sfx_disabled_icon = panel.settings_disabled_icon = &AddMuteMark(*sound.icon);
  panel.btn_leaderboard =
      AddSetting(page, panel, "Leaderboard", -0.5f, 0, "leaderboard", "Leaderboard").button;
  panel.btn_privacy_settings =
      AddSetting(page, panel, "Privacy", 0.5f, 0, "shield", "Privacy").button;
  panel.btn_credits = AddSetting(page, panel, "Credits", 1.5f, 0, "info", "Credits").button;
  panel.btn_feedback = AddSetting(page, panel, "Feedback", -1, 1, "mail", "Feedback").button;
  panel.btn_facebook = AddSetting(page, panel, "Facebook", 0, 1, "thumb", "Facebook").button;
  panel.btn_twitter = AddSetting(page, panel, "Twitter", 1, 1, "chat", "Twitter").button;
}

void BuildFriends(Object& page, FriendsPanel& panel) {
  panel.background = &AddSheet(page, "Friends", FriendsListBackground);
  // This is the template's path, not an object. RegisterCanvases has to register it before a row
  // can be created from it.
  panel.friend_item = kFriendItemPrefab;
  // The view spans 190 to 620 below the menu's top, clear of the title, which ends at 155.
  panel.scroll_container =
      &engine::AddScrollView(page, "ScrollContainer", At(kTop, {0, -190}, {960, 430}));
  // Rows belong in the scrolling content, not in the view itself. At 120 high and 12 apart, three
  // rows take 384 of the 430, and part of a fourth shows.
  panel.friends_grid = &panel.scroll_container->Content();
  panel.friends_grid->Add<engine::StackLayout>(engine::StackLayout::Direction::Vertical, 12);
}

// The button's centre lies 105 below the menu's top, and the outside area starts 105 above that
// centre, so its lower edge meets the menu's top edge and the menu's own buttons stay free.
engine::Button& AddCloseButton(Object& menu) {
  const IconButton close = AddRoundButton(
      menu, "CloseMenuButton", CenteredAt(engine::kTopRight, {-105, kTitleY}, {120, 120}), "close",
      Slot(MainMenuSettingsIcon));
  // A tap above the menu counts as one on this button.
  engine::AddShape(close.Owner(), "Outside",
                   {{.pivot = engine::kBottom}, {0, -kTitleY}, Screen::kSize * 2},
                   engine::kTransparent);
  // The outside area is a child of the button, so it is off as well and takes no taps while the
  // menu is closed.
  close.Owner().SetActive(false);
  return *close.button;
}

}  // namespace

void BuildBottomMenu(Object& parent, UIManager& ui, MainMenuPanel& menu) {
  Object& root =
      engine::AddNode(parent, "BottomMenu", At(engine::kBottom, {}, {Screen::kWidth, kMenuHeight}));
  ui.bottom_menu_container = &root;

  auto& settings = root.Add<SettingsPanel>();
  settings.button_menu = &AddContainer(root, "ButtonMenu");
  // Added before the two pages so that it lies behind them. At twice the screen's size it still
  // covers the view above while the menu is lowered.
  engine::Image& veil =
      engine::AddShape(*settings.button_menu, "Veil", At(engine::kBottom, {}, Screen::kSize * 2),
                       engine::kTransparent);
  // The veil is just for show; taps beside the menu are caught by the close button's outside area.
  veil.raycast_target = false;
  veil.Owner().Add<Veil>(root);

  ui.settings_container = &AddContainer(*settings.button_menu, "Settings");
  settings.settings_button_container = &AddContainer(*ui.settings_container, "SettingsButtons");
  BuildSettings(*settings.settings_button_container, settings);

  ui.friends_container = &AddContainer(*settings.button_menu, "Friends");
  BuildFriends(*ui.friends_container, root.Add<FriendsPanel>());
  // Added last, so that the button lies in front of both pages.
  menu.close_menu_button = &AddCloseButton(root);
}

void BuildFriendItem(Object& root) {
  engine::Place(root, engine::Centered({kColumnWidth, 120}));
  // The picture takes the left 104, the name runs from 130 to 590, and the score keeps to the
  // right edge. They start blank, and the item gets pointers to them.
  auto& item = root.Add<FriendScoreItem>();
  const Ink ink = InkOn(FriendsListBackground);
  item.picture = &engine::AddIcon(root, "Picture", At(engine::kLeft, {}, {104, 104}), {});
  item.name_label = &AddLabel(root, "Name", At(engine::kLeft, {130, 0}, {460, 100}), "", 48, ink,
                              engine::Align::Left);
  item.score_label = &AddLabel(root, "Score", At(engine::kRight, {}, {230, 100}), "", 48, ink,
                               engine::Align::Right);
}

}  // namespace duovex::screens
