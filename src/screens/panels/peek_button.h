#pragma once

#include <utility>

#include "engine/ui/pointer_target.h"
#include "screens/manager/ui_manager.h"

namespace duovex::screens {

// Shows the board in place of a panel for as long as it is held, so it must sit outside that panel.
template <void (UIManager::*Down)(), void (UIManager::*Up)()>
class PeekButton : public engine::PointerTarget {
 public:
  void OnPointerDown() override {
    held_ = true;
    (UIManager::Instance().*Down)();
  }

  void OnPointerUp() override {
    UIManager* manager = UIManager::Find();
    if (std::exchange(held_, false) && manager) (manager->*Up)();
  }

 protected:
  // The back key can take the button from under the finger.
  void OnDisable() override { OnPointerUp(); }

 private:
  bool held_ = false;
};

using HideContinueGameButton =
    PeekButton<&UIManager::OnHideContinueGameDown, &UIManager::OnHideContinueGameUp>;
using HideGameOverButton = PeekButton<&UIManager::OnHideGameOverDown, &UIManager::OnHideGameOverUp>;

}  // namespace duovex::screens
