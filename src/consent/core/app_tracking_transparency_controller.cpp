/*
 * Creates a scene object for the tracking script and hands the script out once it has reported
 * itself initialised. Init must come first, and Script is usable from the on_ready callback
 * onwards.
 */
#include "consent/core/app_tracking_transparency_controller.h"

#include "framework/errors/exceptions.h"
#include "platform/app_tracking/empty_app_tracking_transparency_script.h"

namespace duovex::consent {

void AppTrackingTransparencyController::Init(std::function<void()> on_ready) {
  if (object_) return;
  object_ = engine::Object::Create(kGameObjectName);
  script_ = add_script_ ? &add_script_(*object_)
                        : &object_->Add<platform::EmptyAppTrackingTransparencyScript>();
  ready_ = script_->OnInitialized().connect([this, on_ready = std::move(on_ready)] {
    ready_.Disconnect();
    on_ready();
  });
}

void AppTrackingTransparencyController::Destroy() {
  // Drops a readiness callback that is still pending, so on_ready does not run after the
  // controller has been torn down.
  ready_.Disconnect();
  if (object_) object_->Destroy();
}

platform::IAppTrackingTransparencyScript& AppTrackingTransparencyController::Script() const {
  // The order matters: script_ is null until Init has set object_, so testing object_ first keeps
  // the null pointer from being followed.
  if (!object_ || !script_->IsInitialized()) {
    throw framework::Exception(
        "Must initialize controller first using Init(callback) method. Wait for initialization "
        "callback to ensure the controller is ready");
  }
  return *script_;
}

}  // namespace duovex::consent
