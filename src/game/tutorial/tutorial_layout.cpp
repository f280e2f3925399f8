/*
 * Builds the two tutorial pages under one node and returns their handler, along with the undo
 * page's header and accept button for the theme. Both pages start inactive and lie on a canvas
 * above the main one but below the order reserved for a button in its tutorial. The undo page has
 * an accept button wired to its screen, while the rotate page has only text and a hand that points
 * at the real button. The button positions come from the caller, so the hands move with them.
 */
#include "game/tutorial/tutorial_layout.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/palette.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/tutorial/canvas_orders.h"
#include "game/tutorial/in_game_ftue_handler.h"
#include "game/tutorial/rotate_ftue_screen.h"
#include "game/tutorial/undo_ftue_screen.h"

namespace duovex::game {
namespace {

using engine::At;
using engine::kBottom;
using engine::kTop;
using engine::Object;
using engine::Sprite;
using engine::Vec2;
namespace palette = engine::palette;

constexpr float kCardWidth = 860;
// Leaves 50 free on either side of the card's text.
constexpr float kTextWidth = 760;

// A hidden page that keeps the pointer and the back key from everything behind it.
Object& AddPage(Object& parent, std::string name, engine::Color backdrop) {
  Object& page = AddShape(parent, std::move(name), engine::Stretched(), backdrop).Owner();
  // Switched off before the canvas and the blocker are added, so neither is active on a page that
  // has not been opened.
  page.SetActive(false);
  page.Add<engine::Canvas>(CanvasOrder::kTutorial);
  page.Add<engine::InputBlocker>();
  return page;
}

// Points at a button from the outer side, where there is nothing to hide.
Object& AddHand(Object& page, Vec2 button) {
  // A button at x = -105 gets its hand at -255, turned by -90; one at 105 gets it at 255, turned
  // by 90.
  const float side = button.x < 0 ? -1 : 1;
  const auto placement = engine::CenteredAt(kBottom, button + Vec2{side * 150, 0}, {100, 100});
  Object& hand = AddIcon(page, "Hand", placement, Sprite::Load("icons/hand.svg")).Owner();
  hand.SetLocalRotation(side * 90);
  // The screen turns it on through ToggleHand.
  hand.SetActive(false);
  return hand;
}

Object& AddCard(Object& page, Vec2 offset, float height) {
  return AddShape(page, "Card", engine::Centered({kCardWidth, height}, offset), palette::kCard,
                  palette::kCardRadius)
      .Owner();
}

RotateFTUEScreen& BuildRotateTutorial(Object& parent, Vec2 button) {
  // Transparent, because RotateFTUEScreen adds its own shades above and below the tray. A full
  // backdrop would dim the tray as well.
  Object& page = AddPage(parent, "RotateTutorial", engine::kTransparent);
  // Reaches from 110 to 450 below the middle of the screen.
  Object& card = AddCard(page, {0, -280}, 340);
  AddText(card, "Title", At(kTop, {0, -36}, {kTextWidth, 90}), "Rotate",
          {.size = 68, .bold = true});
  AddText(card, "Body", At(kBottom, {0, 40}, {kTextWidth, 170}),
          "Tap the button to turn your pieces.\nTurn freely until you place one.", {.size = 44});
  return page.Add<RotateFTUEScreen>(AddHand(page, button));
}

}  // namespace

TutorialWidgets BuildTutorials(Object& parent, Vec2 rotate_button, Vec2 undo_button) {
  Object& root = engine::AddNode(parent, "Tutorials");
  RotateFTUEScreen& rotate = BuildRotateTutorial(root, rotate_button);

  Object& page = AddPage(root, "UndoTutorial", palette::kBackdrop);
  Object& card = AddCard(page, {}, 760);
  // Measured from the top of the card's 760, the header takes 56 to 236, the title 260 to 350, the
  // body 360 to 530 and the button 568 to 704. A longer text needs a taller card.
  engine::Image& header = AddShape(card, "FTUEUndoHeader", At(kTop, {0, -56}, {180, 180}),
                                   palette::kPositive, /*corner_radius=*/90);
  AddIcon(header.Owner(), "Icon", engine::Centered({110, 110}), Sprite::Load("icons/undo.svg"));
  AddText(card, "Title", At(kTop, {0, -260}, {kTextWidth, 90}), "Undo", {.size = 68, .bold = true});
  AddText(card, "Body", At(kTop, {0, -360}, {kTextWidth, 170}),
          "Take back the last piece you placed.\nYour first undo is free.", {.size = 44});
  engine::Button& accept =
      AddButton(card, "FTUEUndoAcceptButton", At(kBottom, {0, 56}, {400, 136}), palette::kPositive);
  accept.tint_children = false;
  AddIcon(accept.Owner(), "Icon", engine::Centered({84, 84}), Sprite::Load("icons/check.svg"));
  // The canvas is the one that AddPage put on this page, so Get finds it.
  auto& undo =
      page.Add<UndoFTUEScreen>(AddHand(page, undo_button), card, *page.Get<engine::Canvas>());
  // The captured screen sits on the page that also holds the button, so the two belong to the same
  // object tree.
  accept.on_click.connect([&undo] { undo.OnProgressFTUE(); });

  return {root.Add<InGameFTUEHandler>(std::vector<BaseFTUEScreen*>{&rotate, &undo}), header,
          accept};
}

}  // namespace duovex::game
