#pragma once

#include "engine/core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace duovex::game {

// The base of a component that the scene has one of. A second one destroys its own object on
// waking.
template <class T>
class SoleInstance : public engine::Component {
 public:
  // Throws before one has woken.
  static T& Instance() { return *engine::Singleton<engine::Handle<T>>(); }

 protected:
  void Awake() override {
    auto& instance = engine::Singleton<engine::Handle<T>>();
    if (instance) {
      Owner().Destroy();
    } else {
      instance = static_cast<T*>(this);
    }
  }
};

}  // namespace duovex::game
