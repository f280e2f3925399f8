/*
 * Moves the undo tutorial between its two steps by setting the canvas's sort order and the card's
 * visibility; BaseFTUEScreen::ShowFTUE() does the rest of the opening.
 */
#include "game/tutorial/undo_ftue_screen.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/tutorial/canvas_orders.h"

namespace duovex::game {

void UndoFTUEScreen::ShowFTUE(std::function<void()> on_close) {
  canvas_.sort_order = CanvasOrder::kTutorialOverButton;
  card_.SetActive(true);
  BaseFTUEScreen::ShowFTUE(std::move(on_close));
}

void UndoFTUEScreen::OnProgressFTUE() {
  canvas_.sort_order = CanvasOrder::kTutorial;
  card_.SetActive(false);
  ToggleHand(true);
}

}  // namespace duovex::game
