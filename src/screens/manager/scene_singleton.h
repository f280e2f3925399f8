#pragma once

#include "engine/core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace duovex::screens {

// The base of a component that others reach through `T::Instance()`: the one that woke last. A
// class that overrides Awake calls this one's first.
template <class T, class Base = engine::Component>
class SceneSingleton : public Base {
 public:
  // Throws where Find gives null: before one has woken, and once it is destroyed.
  static T& Instance() { return *Current(); }
  static T* Find() { return Current().Get(); }

 protected:
  void Awake() override { Current() = static_cast<T*>(this); }

 private:
  static engine::Handle<T>& Current() { return engine::Singleton<engine::Handle<T>>(); }
};

}  // namespace duovex::screens
