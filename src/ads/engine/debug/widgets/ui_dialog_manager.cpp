/*
 * Queues messages and shows them one at a time on a panel built when the component is attached.
 * The OK button and the back action both lead to ShowNextMessage, which moves on to the next
 * message or hides the panel.
 */
#include "ads/engine/debug/widgets/ui_dialog_manager.h"

#include <utility>

#include "engine/core/console.h"
#include "engine/input/input.h"

namespace duovex::ads::engine::debug {

void UIDialogManager::OnAttached() {
  Owner().Add<ui::Canvas>(kDialogSortOrder);
  panel_ = &ui::AddShape(Owner(), "Dialog", ui::Stretched(), ui::palette::kBackdrop).Owner();
  panel_->SetActive(false);
  panel_->Add<ui::InputBlocker>().on_back.connect([this] { ShowNextMessage(); });

  ui::Object& card = AddCard(*panel_, "Card", ui::Centered({880, 540}));
  message_label_ = &ui::AddText(card, "Message", Row(40, 280, 780), "");
  ui::AddTextButton(card, "OkButton", ui::At(ui::kBottom, {0, 50}, {780, 140}), "OK")
      .on_click.connect([this] { ShowNextMessage(); });
}

bool UIDialogManager::ShowDialog(std::string message) {
  ui::Console::Log("Adding message");
  messages_.push(std::move(message));
  // An active panel means that an earlier message still awaits its answer, so the new one stays
  // queued behind it.
  if (!panel_->ActiveSelf() && Owner().ActiveInHierarchy()) ShowNextMessage();
  return false;
}

void UIDialogManager::ShowNextMessage() {
  ui::Console::Log("ShowNextMessage");
  // Set before the early return, so that answering the last message hides the panel.
  panel_->SetActive(!messages_.empty());
  if (messages_.empty()) return;
  message_label_->text = std::move(messages_.front());
  messages_.pop();
  ui::Console::Log("ShowNextMessage setting message.");
}

}  // namespace duovex::ads::engine::debug
