/*
 * Builds the credits page: a backdrop, one tall label with the logo attached to it, and a close
 * button. The label starts empty, and CreditsPanel gets the pointers it needs to work the page.
 */
#include "screens/layout/panel_layouts.h"
#include "screens/panels/credits_panel.h"
#include "screens/widgets/controls.h"

namespace duovex::screens {

void BuildCredits(engine::Object& parent, UIManager& ui) {
  engine::Object& root = engine::AddNode(parent, "CreditsPanel");
  auto& panel = root.Add<CreditsPanel>();
  ui.credits_panel = &panel;
  panel.container = &AddContainer(root);
  panel.background = &AddBackdrop(*panel.container);

  // The label's pivot lies above its text, leaving room for the logo to lead the way.
  constexpr engine::Vec2 kTextSize{kColumnWidth, 1400};
  constexpr float kLogoRoom = 380;
  // The pivot's y is 1 + 380 / 1400, about 1.27, which puts it 380 above the label's top edge.
  panel.label =
      &engine::AddText(*panel.container, "Label",
                       {{.pivot = {0.5f, 1 + kLogoRoom / kTextSize.y}}, {}, kTextSize}, "",
                       {.size = 56,
                        .bold = true,
                        .vertical_align = engine::VerticalAlign::Top,
                        .line_spacing = 1.2f},
                       engine::kWhite);
  // A child of the label, so it moves with the text. Its top lies at the pivot's height, and being
  // 300 high it ends 80 above the text.
  AddLogo(panel.label->Owner(), engine::At(engine::kTop, {0, kLogoRoom}, {440, 300}));

  // Attached to the container and not to the label, so it stays put when the text moves, and added
  // last so that it lies in front.
  const IconButton close =
      AddRoundButton(*panel.container, "CloseButton",
                     engine::CenteredAt(engine::kTopRight, {-122, -275}, {134, 134}), "close",
                     InkOn(ThemeColor::GenericPopupCloseButtonUpColor));
  Paint(*close.button, ThemeColor::GenericPopupCloseButtonUpColor,
        ThemeColor::GenericPopupCloseButtonDownColor);
  panel.close_button = close.button;
}

}  // namespace duovex::screens
