#pragma once

#include <functional>

#include "contracts/ads/ad_types.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/manager/popup_root.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::screens {

// Says for a second why a rewarded video paid nothing.
class AdFailPanel : public SceneSingleton<AdFailPanel, PopupRoot> {
 public:
  // The failure callback for a rewarded video.
  static std::function<void(contracts::AdFailType)> Reporter();

  // One message at a time: a failure that comes meanwhile is dropped, with its `on_complete`.
  void Show(contracts::AdFailType type, Action on_complete = {});
  void Hide(Action on_complete = {});

  engine::Image* back_ground = nullptr;
  engine::Object* message_container = nullptr;
  engine::Text* message = nullptr;
  engine::Object* no_internet_icon = nullptr;
  engine::Object* video_unavailable_icon = nullptr;

 protected:
  void Start() override { PutBelowScreen(*message_container); }

 private:
  void Explain(contracts::AdFailType type);

  bool is_active_ = false;
};

}  // namespace duovex::screens
