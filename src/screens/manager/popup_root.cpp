/*
 * Slides panel parts vertically, all at one duration, and switches their container on before a
 * part comes in and off after it has gone. The UI event goes out when a slide starts, not when it
 * ends.
 */
#include "screens/manager/popup_root.h"

#include <utility>

#include "engine/core/device.h"
#include "engine/motion/tween.h"
#include "screens/manager/ui_manager.h"

namespace duovex::screens {
namespace {

using engine::Ease;
using engine::Screen;

constexpr int kPausedY = 45;

engine::Tween& Slide(engine::Object& part, int y, Ease ease) {
  return engine::tween::MoveLocalY(part, y, PopupRoot::kSlideSeconds).SetEase(ease);
}

}  // namespace

void PopupRoot::Show(engine::Object& part, bool is_game_paused, int override_pos,
                     Action on_complete) {
  pending_hide_.Renew();
  container->SetActive(true);
  UIManager::PublishUIEnable(true);
  // An explicit position wins over the pause offset: when paused, 0 becomes 45 but 100 stays 100.
  const int y = override_pos == 0 && is_game_paused ? kPausedY : override_pos;
  Slide(part, y, Ease::OutBack).OnComplete(std::move(on_complete));
}

void PopupRoot::Hide(engine::Object& part, bool is_ui_enabled, int override_pos, int modifier,
                     Action on_complete) {
  UIManager::PublishUIEnable(is_ui_enabled);
  // With `override_pos` 0, a `modifier` of -1 ends one screen height below the middle, where
  // PutBelowScreen puts a part.
  Slide(part, override_pos + modifier * Screen::kHeight, Ease::InBack)
      .OnComplete([this, pending = pending_hide_.Watch(), on_complete = std::move(on_complete)] {
        // A Show in the meantime cancels only the switch-off; the callback still runs.
        if (!pending.expired()) OnButtonsAnimFinished();
        if (on_complete) on_complete();
      });
}

void PopupRoot::GotoMainMenu(const std::vector<engine::Object*>& parts, Action on_complete) {
  UIManager::PublishUIEnable(false);
  engine::Tween* last = nullptr;
  for (engine::Object* part : parts) last = &Slide(*part, -Screen::kHeight, Ease::InBack);
  // Without parts there is no slide to wait for, so neither the main menu nor the callback
  // follows.
  if (!last) return;
  last->OnComplete([this, on_complete = std::move(on_complete)] {
    container->SetActive(false);
    UIManager::Instance().ShowMainUI();
    if (on_complete) on_complete();
  });
}

void PopupRoot::OnButtonsAnimFinished() { container->SetActive(false); }

void PopupRoot::PutBelowScreen(engine::Object& part) {
  part.SetLocalPosition({0, -Screen::kHeight});
}

}  // namespace duovex::screens
