/*
 * Shows messages one at a time from a queue whose front is the one on screen. Show opens the popup
 * only when nothing was queued. Closing removes the front once the hide has finished and then
 * shows the next message, if there is one.
 */
#include "screens/panels/popup_panel.h"

#include <utility>

#include "engine/core/runtime.h"
#include "screens/themes/theme_manager.h"
#include "screens/widgets/theme_paint.h"

namespace duovex::screens {

void PopupPanel::Awake() {
  SceneSingleton::Awake();
  container->SetActive(false);
  PutBelowScreen(*buttons_container);
}

void PopupPanel::Start() {
  back_ground->on_click.connect([this] { onClick(); });
  button->on_click.connect([this] { onButtonClick(); });
  close_button->on_click.connect([this] { onCancelClick(); });
}

void PopupPanel::Show(std::string label, std::string link) {
  messages_.push_back({std::move(label), std::move(link)});
  // A message still counts while its hide is running, so one that arrives then makes the size 2
  // and is left for the callback in onCancelClick to show.
  if (messages_.size() == 1) ShowFirst();
}

void PopupPanel::ShowFirst() {
  label_back_ground->color = CurrentColor(ThemeColor::GenericPopupTextBackgroundColor);
  message_label->color = CurrentColor(ThemeColor::GenericPopupTextColor);
  back_ground->Background().color = ThemeManager::getPopupBgColor();

  const Message& message = messages_.front();
  const bool has_link = !message.link.empty();
  message_label->text = message.label;
  button->Owner().SetActive(has_link);
  close_button->Owner().SetActive(has_link);
  dismiss_hint->Owner().SetActive(!has_link);
  PopupRoot::Show(*buttons_container, false, 0);
}

void PopupPanel::onCancelClick() {
  // Further taps during the hide are ignored; a second callback would remove a message that nobody
  // has seen.
  if (messages_.empty() || closing_) return;
  closing_ = true;
  Hide(*buttons_container, false, 0, -1, [this] {
    closing_ = false;
    messages_.pop_front();
    if (!messages_.empty()) ShowFirst();
  });
}

void PopupPanel::onButtonClick() {
  // Opening the link leaves the message up until onCancelClick closes it.
  if (messages_.empty() || messages_.front().link.empty()) return;
  engine::Runtime::OpenUrl(messages_.front().link);
}

void PopupPanel::onClick() {
  // ShowFirst activates the link button only for a message with a link, so its state tells whether
  // a tap on the background may close the popup.
  if (!button->Owner().ActiveSelf()) onCancelClick();
}

}  // namespace duovex::screens
