#pragma once

#include <functional>

#include "platform/app_tracking/app_tracking_authorization_status.h"
#include "support/signal.h"

namespace duovex::engine {
class Object;
}

namespace duovex::platform {

// The bridge to the operating system's tracking prompt. It is a scene component, ready from its
// first frame on.
class IAppTrackingTransparencyScript {
 public:
  using ResponseCallback = std::function<void(AppTrackingAuthorizationStatus)>;

  virtual ~IAppTrackingTransparencyScript() = default;

  virtual support::Signal<>& OnInitialized() = 0;
  virtual bool IsInitialized() const = 0;
  // Shows the prompt and calls back once with the answer.
  virtual void RequestTrackingAuthorization(ResponseCallback on_response) = 0;
  virtual AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const = 0;
  virtual void OpenTrackingPreferences() = 0;
  virtual bool IsSupported() const = 0;
};

// Adds a platform's script to the object.
using AppTrackingScriptFactory = std::function<IAppTrackingTransparencyScript&(engine::Object&)>;

}  // namespace duovex::platform
