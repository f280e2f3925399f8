/*
 * Builds the whole object tree of the debug menu and returns pointers to the parts that the menu
 * manager switches, fills or connects. No handler is attached here. Under a safe area panel lie
 * three siblings: the version bar, the navigation bar below it, and the layout panel that fills
 * the rest and holds the pages. The three start inactive, which also hides everything inside them
 * until the manager opens the menu.
 */
#include "ads/engine/debug/menu/menu_layout.h"

#include "ads/engine/debug/menu/custom_ad_slots.h"
#include "ads/engine/debug/menu/ombrix_ui_settings_manager.h"
#include "ads/engine/debug/screens/full_screen_ad_screens.h"
#include "ads/engine/debug/screens/ombrix_ui_banner_manager.h"
#include "ads/engine/debug/screens/ombrix_ui_custom_content_manager.h"
#include "ads/engine/debug/screens/ombrix_ui_impression_details_manager.h"
#include "ads/engine/debug/screens/ombrix_ui_rewarded_multiple_ad_slot_manager.h"
#include "ads/engine/debug/widgets/ombrix_ui_version_label.h"
#include "ads/engine/debug/widgets/safe_area_panel.h"

namespace duovex::ads::engine::debug {
namespace {

constexpr float kBarHeight = 150;

// A strip as wide as its parent, measured from the parent's top edge. The y offset is negated
// because y grows upwards: Bar(0, 150) touches the top, and a larger first argument moves the
// strip down.
constexpr ui::Placement Bar(float top, float height) {
  return {{ui::kTopLeft, ui::kTopRight, ui::kTop}, {0, -top}, {0, height}};
}

// Gives back the page object rather than the component, because the menu shows and hides whole
// objects. A screen listed in test_screens must also be an IOmbrixAdPanel, which the menu looks up
// on this object without a null check.
template <class Screen>
ui::Object* AddScreen(ui::Object& layout, const char* name) {
  return &AddPage(layout, name).Add<Screen>().Owner();
}

ui::Object& BuildVersionPanel(ui::Object& parent) {
  ui::Object& panel =
      ui::AddShape(parent, "VersionPanel", Bar(0, kBannerRoom), ui::palette::kInk).Owner();
  panel.SetActive(false);
  ui::AddText(panel, "VersionLabel", ui::Stretched({kMargin, 0}), "", {.size = 40},
              ui::palette::kField)
      .Owner()
      .Add<OmbrixUIVersionLabel>();
  return panel;
}

NavigationPanel BuildNavigationPanel(ui::Object& parent) {
  ui::Object& bar =
      ui::AddShape(parent, "NavigationPanel", Bar(kBannerRoom, kBarHeight), ui::palette::kAccent)
          .Owner();
  bar.SetActive(false);
  // For buttons on the right, x is negative and counts inwards from that edge: settings at -16 is
  // outermost, then the pause button at -140 and the details button at -264. A further button
  // needs its own free offset.
  const auto button = [&bar](const char* name, ui::Vec2 side, float x, const char* icon) {
    return &AddIconButton(bar, name, ui::At(side, {x, 0}, {kControlHeight, kControlHeight}), icon,
                          ui::palette::kAccent);
  };
  return {.root = &bar,
          .title_label = &ui::AddText(bar, "Title", ui::At(ui::kLeft, {150, 0}, {540, 130}), "",
                                      {.size = 42, .bold = true, .align = ui::Align::Left},
                                      ui::palette::kOnAccent),
          .back_button = button("BackButton", ui::kLeft, 16, "back"),
          .impressions_detail_button = button("ImpressionsDetailButton", ui::kRight, -264, "info"),
          .manager_control_button = button("PauseButton", ui::kRight, -140, "play"),
          .settings_button = button("SettingsButton", ui::kRight, -16, "settings")};
}

CustomAdSlotsPanel BuildCustomAdSlotsPanel(ui::Object& layout) {
  ui::Object& page = AddPage(layout, "CustomAdSlotsPanel");
  AddHeading(page, "New custom slot");
  ui::Object& card = AddCard(page, "Card", Row(130, 700));
  // Puts a label at the given top and its input 80 further down. For the type field at 30, the
  // label covers 30 to 100 and the input starts at 110; for the name field at 260, the input
  // starts at 340. The add button then spans 520 to 660, inside the card's height of 700.
  const auto field = [&card](const char* name, float top, const char* label, const char* hint) {
    ui::AddText(card, "Label", Row(top, 70, 920), label, {.size = 40, .align = ui::Align::Left});
    return &ui::AddInputField(card, name, Row(top + 80, kControlHeight, 920), hint);
  };
  return {.root = &page,
          .type = field("TypeField", 30, "Type: BAN, PRE, I12, RWD or CC", "Type"),
          .name = field("NameField", 260, "Slot name, without a colon", "Name"),
          .add_button = &ui::AddTextButton(card, "AddButton", Row(520, 140, 920), "Add")};
}

}  // namespace

MenuPanels BuildMenuPanels(ui::Object& root) {
  root.Add<ui::Canvas>(kMenuSortOrder);
  ui::Object& safe_area = ui::AddNode(root, "SafeArea").Add<SafeAreaPanel>().Owner();
  // The layout starts where the navigation bar ends, at kBannerRoom plus kBarHeight, so a change
  // to either height moves the pages along with the bars.
  ui::Object& layout =
      ui::AddShape(safe_area, "LayoutPanel", Band(kBannerRoom + kBarHeight, 0), ui::palette::kPage)
          .Owner();
  layout.SetActive(false);
  // Braced initialisers run from left to right, so this list is also the order in which the pages
  // are created, and a later page covers the earlier ones. Settings and impression details come
  // last because they open on top of whatever page is showing. Keep that order when adding a page.
  return {
      .version = &BuildVersionPanel(safe_area),
      .navigation = BuildNavigationPanel(safe_area),
      .layout = &layout,
      .selections = &ui::AddNode(layout, "SelectionsPanel", Band(24, kBannerRoom, kMargin - 8)),
      .test_screens = {{kBannerKey, AddScreen<OmbrixUIBannerManager>(layout, "BannerAdPanel")},
                       {kPrestitialKey,
                        AddScreen<OmbrixUIPrestitialManager>(layout, "PrestitialAdPanel")},
                       {kInterstitialKey,
                        AddScreen<OmbrixUIInterstitialManager>(layout, "InterstitialAdPanel")},
                       {kRewardedKey,
                        AddScreen<OmbrixUIRewardedManager>(layout, "RewardedAdPanel")},
                       {kRewardedMultipleKey, AddScreen<OmbrixUIRewardedMultipleAdSlotManager>(
                                                  layout, "RewardedAdMultiplePanel")},
                       {kCustomContentKey,
                        AddScreen<OmbrixUICustomContentManager>(layout, "CustomContentPanel")}},
      .custom_ad_slots = BuildCustomAdSlotsPanel(layout),
      .settings = AddScreen<OmbrixUISettingsManager>(layout, "SettingsPanel"),
      .impressions_detail =
          AddScreen<OmbrixUIImpressionDetailsManager>(layout, "ImpressionsDetailPanel"),
  };
}

}  // namespace duovex::ads::engine::debug
