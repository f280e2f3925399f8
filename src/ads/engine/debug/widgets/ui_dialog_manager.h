#pragma once

#include <queue>
#include <string>

#include "ads/engine/debug/widgets/page.h"

namespace duovex::ads::engine::debug {

// Shows messages one after the other, each until it is answered. While it is hidden they wait.
class UIDialogManager : public ui::Component {
 public:
  static UIDialogManager* Instance() { return CachedComponent<UIDialogManager>(); }

  // Always false.
  bool ShowDialog(std::string message);

 protected:
  void OnAttached() override;
  void OnDisable() override { panel_->SetActive(false); }

 private:
  void ShowNextMessage();

  // Active while a message is showing.
  ui::Object* panel_ = nullptr;
  ui::Text* message_label_ = nullptr;
  std::queue<std::string> messages_;
};

}  // namespace duovex::ads::engine::debug
