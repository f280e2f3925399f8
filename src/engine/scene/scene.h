#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace duovex::engine {

// The one scene, which lasts as long as the engine.
class Scene {
 public:
  // The invisible parent of all top-level objects.
  static Object& Root();

  // The first active object with this name.
  static Object* Find(std::string_view name);

  // The first component of this type on an active object.
  template <class T>
  static T* FindComponent() {
    for (T* component : Root().GetAllInChildren<T>()) {
      if (component->Owner().ActiveInHierarchy()) return component;
    }
    return nullptr;
  }
};

// Builders of object trees, by resource path.
class Templates {
 public:
  // Fills in `root`, which is inactive meanwhile, so nothing wakes half built.
  using Builder = std::function<void(Object& root)>;

  static void Register(std::string path, Builder builder);
  static void Unregister(std::string_view path);
  static bool Exists(std::string_view path);

  // Builds an object named after the path's last part and activates it; null for an unknown path.
  static Object* Instantiate(std::string_view path, Object* parent = nullptr);
};

// Builds an object inactive and then activates it, as a template does.
Object& Build(std::string name, Object* parent, const Templates::Builder& builder);

}  // namespace duovex::engine
