#pragma once

#include "engine/ui/image.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::screens {

// The two images behind everything, which the theme manager fills. The picture lies over the tile.
class BackgroundManager : public SceneSingleton<BackgroundManager> {
 public:
  // Before the background canvas exists, one without images.
  static BackgroundManager& Instance() {
    BackgroundManager* woken = Find();
    return woken ? *woken : engine::Singleton<BackgroundManager>();
  }

  engine::Image* background = nullptr;
  engine::Image* tile = nullptr;
};

}  // namespace duovex::screens
