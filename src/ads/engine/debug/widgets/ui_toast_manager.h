#pragma once

#include <queue>
#include <string>

#include "ads/engine/debug/widgets/page.h"
#include "engine/motion/routine.h"

namespace duovex::ads::engine::debug {

// Shows messages one after the other, each for its time. While it is hidden they wait.
class UIToastManager : public ui::Component {
 public:
  static UIToastManager* Instance() { return CachedComponent<UIToastManager>(); }

  // Whether this call began the showing; otherwise the message is queued.
  bool Toast(std::string message, float seconds);

 protected:
  void OnAttached() override;
  void OnDisable() override;

 private:
  struct ToastMessage {
    std::string message;
    float duration;
  };

  ui::Routine ShowMessages();

  ui::Object* panel_ = nullptr;
  ui::Text* message_label_ = nullptr;
  bool is_toasting_ = false;
  std::queue<ToastMessage> messages_;
};

}  // namespace duovex::ads::engine::debug
