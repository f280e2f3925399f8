// The two panels that only have something to say: the message popup and the ad-failure note.
#include "screens/layout/panel_layouts.h"
#include "screens/panels/ad_fail_panel.h"
#include "screens/panels/popup_panel.h"
#include "screens/widgets/controls.h"

namespace duovex::screens {

using engine::Centered;
using engine::Object;
using enum ThemeColor;

// Builds both forms of the popup at once: a hint to tap anywhere, and a pair of buttons. They
// share the strip at the bottom of the card, so only one form is readable at a time.
void BuildMessagePopup(Object& parent) {
  Object& root = engine::AddNode(parent, "PopupPanel");
  auto& panel = root.Add<PopupPanel>();
  panel.container = &AddContainer(root);
  panel.back_ground =
      &engine::AddButton(*panel.container, "BackGround", engine::Stretched(), engine::kWhite, 0);

  // The card lets the pointer through: a tap on it counts as one on the background.
  constexpr float kButtonsY = -237;
  engine::Image& card =
      AddCard(*panel.container, "ButtonsContainer", Centered({kColumnWidth + 96, 720}));
  Object& part = card.Owner();
  panel.buttons_container = &part;
  panel.label_back_ground = &engine::AddShape(
      part, "LabelBackGround", Centered({kColumnWidth, 450}, {0, 87}), engine::kWhite, kTileRadius);
  // Both shapes have to let go of the pointer. The inner one covers y -138 to 312 of a card that
  // reaches from -360 to 360, and would catch taps in the middle by itself.
  card.raycast_target = panel.label_back_ground->raycast_target = false;
  panel.message_label =
      &engine::AddText(panel.label_back_ground->Owner(), "MessageLabel",
                       engine::Stretched({60, 40}), "", {.size = 60, .bold = true});
  // Centred at -247, the hint falls inside the buttons' span of -312 to -162.
  panel.dismiss_hint = &AddLabel(part, "Hint", Centered({kColumnWidth, 70}, {0, kButtonsY - 10}),
                                 "Tap anywhere to close", 48, Slot(MainMenuScoreTextColor));

  // Two buttons and one gap fill the column exactly. Were the column 900 wide and the gap 24, each
  // button would be 438 wide and centred 231 from the middle, with edges at 12 and 450.
  constexpr engine::Vec2 kButtonSize{(kColumnWidth - kGap) / 2, 150};
  constexpr float kButtonX = (kButtonSize.x + kGap) / 2;
  panel.close_button =
      AddWideButton(part, "CloseButton", Centered(kButtonSize, {-kButtonX, kButtonsY}), "close",
                    "Close", InkOn(GenericPopupCloseButtonUpColor))
          .button;
  panel.button = AddWideButton(part, "LinkButton", Centered(kButtonSize, {kButtonX, kButtonsY}),
                               "link", "Open", InkOn(GenericPopupLinkButtonUpColor))
                     .button;
}

void BuildAdFailPanel(Object& parent) {
  Object& root = engine::AddNode(parent, "AdFailPanel");
  auto& panel = root.Add<AdFailPanel>();
  panel.container = &AddContainer(root);
  panel.back_ground = &AddBackdrop(*panel.container);

  Object& card = AddCard(*panel.container, "MessageContainer", Centered({680, 420})).Owner();
  panel.message_container = &card;
  const Ink ink = Slot(MainMenuScoreTextColor);
  // Both icons get the same place, so one must be inactive. The owner is returned because the
  // panel switches whole objects.
  const auto add_icon = [&](std::string name, std::string_view icon) {
    engine::Image& image =
        engine::AddIcon(card, std::move(name), Centered({170, 170}, {0, 65}), Icon(icon));
    Paint(image, ink);
    return &image.Owner();
  };
  panel.no_internet_icon = add_icon("NoInternetIcon", "no_internet");
  panel.no_internet_icon->SetActive(false);
  panel.video_unavailable_icon = add_icon("VideoUnavailableIcon", "video_off");
  panel.message = &AddLabel(card, "Message", Centered({600, 100}, {0, -105}), "", 64, ink);
}

}  // namespace duovex::screens
