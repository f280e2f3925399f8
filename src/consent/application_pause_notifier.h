#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "support/signal.h"

namespace duovex::consent {

// Passes the app's pausing (true) and resuming (false) on to code that is not in the scene.
class ApplicationPauseNotifier : public engine::Component {
 public:
  // The notifier on the object of this name. Both are made if need be.
  static ApplicationPauseNotifier& On(const std::string& object_name) {
    engine::Object* object = engine::Scene::Find(object_name);
    if (!object) object = &engine::Object::Create(object_name);
    auto* notifier = object->Get<ApplicationPauseNotifier>();
    return notifier ? *notifier : object->Add<ApplicationPauseNotifier>();
  }

  support::Signal<bool> on_application_pause_status;

 protected:
  void OnApplicationPause(bool paused) override { on_application_pause_status.emit(paused); }
};

}  // namespace duovex::consent
