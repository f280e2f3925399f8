#pragma once

#include <functional>
#include <utility>

#include "engine/scene/object.h"
#include "platform/app_tracking/iapp_tracking_transparency_script.h"
#include "support/signal.h"

namespace duovex::consent {

// Keeps the platform's tracking script on a scene object of its own.
class AppTrackingTransparencyController {
 public:
  static constexpr char kGameObjectName[] = "AppTrackingTransparency";
  static constexpr char kSdkVersion[] = "1.1.4";

  // An empty factory means a platform without a tracking prompt.
  explicit AppTrackingTransparencyController(platform::AppTrackingScriptFactory add_script)
      : add_script_(std::move(add_script)) {}

  // Calls back in the script's first frame. A second call is ignored.
  void Init(std::function<void()> on_ready);
  void Destroy();

  // Throws until the script is ready.
  platform::IAppTrackingTransparencyScript& Script() const;

 private:
  platform::AppTrackingScriptFactory add_script_;
  engine::Handle<engine::Object> object_;
  platform::IAppTrackingTransparencyScript* script_ = nullptr;
  support::ScopedConnection ready_;
};

}  // namespace duovex::consent
