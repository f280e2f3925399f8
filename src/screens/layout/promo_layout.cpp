/*
 * Builds the promotion's two parts under one object that carries the PromoManager: a small corner
 * button, and a popup with a large picture and its buttons. The manager gets references to all of
 * them, and the picture starts without a sprite.
 */
#include "screens/layout/theme_parts.h"
#include "screens/remote/promo_manager.h"
#include "screens/widgets/controls.h"

namespace duovex::screens {

using engine::Centered;
using engine::CenteredAt;
using engine::Object;

void BuildPromo(Object& popups) {
  auto& promo = engine::AddNode(popups, "Promo").Add<PromoManager>();

  // The corner has no size and serves as an anchor. Its 160-wide button spans 40 to 200 from the
  // right edge and 20 to 180 above the bottom, and stays hidden until the corner is activated.
  Object& corner =
      AddNode(promo.Owner(), "PromoCorner", CenteredAt(engine::kBottomRight, {-120, 100}, {}));
  corner.SetActive(false);
  promo.main_menu_promo_button =
      &AddButton(corner, "PromoButton", Centered({160, 160}), engine::kWhite);

  promo.container = &AddContainer(promo.Owner());
  Paint(AddBackdrop(*promo.container), Slot(ThemeColor::mainBgColor, 0.94f));
  Object& page = engine::AddNode(*promo.container, "ImageContainer");
  promo.image_container = &page;
  promo.big_picture = &AddIcon(page, "BigPicture", Centered({800, 800}, {0, 150}), {});

  // The buttons hang from the picture, whatever its size.
  Object& buttons = AddNode(promo.big_picture->Owner(), "Buttons",
                            CenteredAt(engine::kBottom, {0, -140}, {kColumnWidth, 170}));
  const Ink ink = Slot(ThemeColor::MainMenuPlayIconColor);
  // Half of 638 is 319, so the button ends flush with the row's right edge, as the close button
  // (85 of 170) does with the left.
  promo.url_button =
      AddWideButton(buttons, "URLButton", CenteredAt(engine::kRight, {-319, 0}, {638, 170}), "link",
                    "Take a look", ink)
          .button;
  promo.close_button = AddRoundButton(buttons, "CloseButton",
                                      CenteredAt(engine::kLeft, {85, 0}, {170, 170}), "close", ink)
                           .button;
  Paint(*promo.url_button, ThemeColor::GenericPopupLinkButtonUpColor,
        ThemeColor::GenericPopupLinkButtonDownColor);
  Paint(*promo.close_button, ThemeColor::GenericPopupCloseButtonUpColor,
        ThemeColor::GenericPopupCloseButtonDownColor);
}

}  // namespace duovex::screens
