#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/share/ishare_sheet.h"
#include "screens/manager/popup_root.h"

namespace duovex::screens {

// What the picture's and the GIF's share panels have in common: a preview, three share buttons and
// the way back to the game-over panel. BuildSharePanel makes the parts.
class SharePanel : public PopupRoot {
 public:
  void SetButtonsEnabled(bool status);

  virtual void OnFacebookClick() = 0;
  virtual void OnTwitterClick() = 0;
  virtual void OnNativeShareClick() = 0;
  // Slides out and brings the game-over panel back.
  virtual void OnCloseClick();

  platform::IShareSheet* share_sheet = nullptr;
  engine::Image* background = nullptr;
  engine::Image* container_box = nullptr;
  engine::Image* preview = nullptr;
  // The part that slides.
  engine::Object* buttons = nullptr;
  engine::Button* facebook_button = nullptr;
  engine::Button* twitter_button = nullptr;
  engine::Button* native_share_button = nullptr;
  engine::Button* close_button = nullptr;
  engine::Image* native_share_image = nullptr;

 protected:
  void Start() override;

  // An empty sprite clears the preview.
  void SetPreview(const engine::Sprite& picture);
};

}  // namespace duovex::screens
