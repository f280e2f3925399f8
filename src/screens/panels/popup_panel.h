#pragma once

#include <deque>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/manager/popup_root.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::screens {

// A message, with a button for its link when it has one. Without a link, any tap closes it.
class PopupPanel : public SceneSingleton<PopupPanel, PopupRoot> {
 public:
  // A message that arrives while another is up waits until that one has closed.
  void Show(std::string label, std::string link);

  void onCancelClick();
  void onButtonClick();
  void onClick();

  engine::Object* buttons_container = nullptr;
  engine::Button* back_ground = nullptr;
  engine::Button* button = nullptr;
  engine::Button* close_button = nullptr;
  engine::Image* label_back_ground = nullptr;
  engine::Text* message_label = nullptr;
  // Says how a message without a link is closed.
  engine::Text* dismiss_hint = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct Message {
    std::string label;
    std::string link;
  };

  void ShowFirst();

  // The first is on screen.
  std::deque<Message> messages_;
  bool closing_ = false;
};

}  // namespace duovex::screens
