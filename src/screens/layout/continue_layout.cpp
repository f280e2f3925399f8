/*
 * Builds the popup that offers a video in return for going on after the last move, and hands its
 * parts to ContinueGamePanel. The backdrop and the card sit in a container, while the peek strip
 * hangs beside it under the root, so the strip need not vanish when the container is hidden.
 */
#include "screens/layout/panel_layouts.h"
#include "screens/layout/shared_parts.h"
#include "screens/panels/continue_game_panel.h"
#include "screens/panels/peek_button.h"
#include "screens/widgets/controls.h"

namespace duovex::screens {

using engine::Centered;
using engine::Object;
using enum ThemeColor;

void BuildContinuePanel(Object& parent) {
  Object& root = engine::AddNode(parent, "ContinueGamePanel");
  auto& panel = root.Add<ContinueGamePanel>();
  panel.container = &AddContainer(root);
  Paint(AddBackdrop(*panel.container), Slot(popupPanelBgColor, 0.5f));

  // The card runs from 410 to -410 about its middle: the title takes 365 to 245, the texts 235 to
  // 65, and the back button -212 to -362, with the confirm button between.
  Object& card =
      AddCard(*panel.container, "ButtonsContainer", Centered({kColumnWidth + 96, 820})).Owner();
  panel.buttons_container = &card;
  const Ink ink = Slot(MainMenuScoreTextColor);
  AddLabel(card, "Title", Centered({kColumnWidth, 120}, {0, 305}), "No moves left", 84, ink);

  // Both texts have the same place, so they would overprint if shown together; the panel holds
  // both and can show one at a time.
  const engine::Placement text_place = Centered({kColumnWidth, 170}, {0, 150});
  panel.text_short = &AddLabel(card, "TextShort", text_place, "Watch a video to go on?", 52, ink);
  panel.text_long =
      &AddLabel(card, "TextLong", text_place,
                "Watch a video to flip the board:\nblocks and gaps swap places.", 48, ink);
  panel.text_short->style.bold = panel.text_long->style.bold = false;

  const IconButton confirm =
      AddWideButton(card, "ConfirmButton", Centered(kWideButtonSize, {0, -83}), "video", "Continue",
                    InkOn(PauseMenuPlayButtonUp));
  Paint(*confirm.button, PauseMenuPlayButtonUp, PauseMenuPlayButtonDown);
  // A fixed grey that does not come from the theme, unlike the up and down colours.
  confirm.button->tints.disabled = engine::Color::Rgb(0x8A8F9C, 0.6f);
  panel.confirm_button = confirm.button;
  panel.confirm_icon_video = confirm.icon;
  // A second icon for the same button, so that the panel can swap it with the video icon.
  panel.confirm_icon_checkmark = &AddStandInIcon(confirm, "Checkmark", Icon("check"));
  Paint(*panel.confirm_icon_checkmark, InkOn(PauseMenuPlayButtonUp));

  panel.back_button = AddWideButton(card, "BackButton", Centered({kColumnWidth, 150}, {0, -287}),
                                    "close", "No, thanks", InkOn(PauseMenuHomeButtonUp))
                          .button;
  Paint(*panel.back_button, PauseMenuHomeButtonUp, PauseMenuHomeButtonDown);

  Object& peek = AddPeekStrip(root, "ContinueGameBottomPanel").Owner();
  peek.Add<HideContinueGameButton>();
  // The panel keeps the parent of the peek button's object, so that switching it takes the whole
  // strip along.
  panel.continue_game_bottom_panel = peek.Parent();
}

}  // namespace duovex::screens
