/*
 * Queues messages with their durations and plays them through one coroutine, which empties the
 * queue and then hides the panel. `is_toasting_` keeps a second coroutine from sharing the panel
 * and the queue.
 */
#include "ads/engine/debug/widgets/ui_toast_manager.h"

#include <utility>

namespace duovex::ads::engine::debug {

void UIToastManager::OnAttached() {
  Owner().Add<ui::Canvas>(kToastSortOrder).blocks_raycasts = false;
  panel_ = &ui::AddShape(Owner(), "Toast", ui::At(ui::kBottom, {0, 10}, {kPageWidth, 130}),
                         ui::palette::kInk, ui::palette::kControlRadius)
                .Owner();
  message_label_ = &ui::AddText(*panel_, "Message", ui::Stretched({30, 8}), "", {.size = 40},
                                ui::palette::kOnAccent);
  panel_->SetActive(false);
}

bool UIToastManager::Toast(std::string message, float seconds) {
  messages_.push({std::move(message), seconds});
  if (is_toasting_ || !Owner().ActiveInHierarchy()) return false;
  ui::StartRoutine(*this, ShowMessages());
  return true;
}

ui::Routine UIToastManager::ShowMessages() {
  is_toasting_ = true;
  panel_->SetActive(true);
  // Messages added during a wait are picked up by the same run: 2 and 3 seconds queued together
  // keep the panel up for about 5.
  while (!messages_.empty()) {
    message_label_->text = messages_.front().message;
    const float duration = messages_.front().duration;
    messages_.pop();
    co_await ui::Seconds(duration);
  }
  panel_->SetActive(false);
  is_toasting_ = false;
}

void UIToastManager::OnDisable() {
  panel_->SetActive(false);
  // A stopped routine never reaches its own last lines. A flag left true would keep every later
  // Toast from starting one.
  is_toasting_ = false;
  ui::StopAllRoutines(*this);
}

}  // namespace duovex::ads::engine::debug
