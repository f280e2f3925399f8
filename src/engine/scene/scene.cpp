/*
 * Finds objects by name and builds them from registered builders; the tree and the builders both
 * belong to the engine's `World`. Instantiating looks up a path and hands its builder to `Build`.
 */
#include "engine/scene/scene.h"

#include "engine/engine_state.h"

namespace duovex::engine {
namespace {

// Depth first, so a match deep inside the first child wins over the second child itself. An
// inactive child is skipped with everything below it.
Object* FindActive(const Object& parent, std::string_view name) {
  for (const auto& child : parent.RawChildren()) {
    if (!child->ActiveInHierarchy()) continue;
    if (Object* match = child->Name() == name ? child.get() : FindActive(*child, name))
      return match;
  }
  return nullptr;
}

}  // namespace

Object& Scene::Root() { return State().world.Root(); }

Object* Scene::Find(std::string_view name) { return FindActive(Root(), name); }

void Templates::Register(std::string path, Builder builder) {
  State().world.Builders()[std::move(path)] = std::move(builder);
}

void Templates::Unregister(std::string_view path) {
  State().world.Builders().erase(std::string(path));
}

bool Templates::Exists(std::string_view path) { return State().world.Builders().contains(path); }

Object* Templates::Instantiate(std::string_view path, Object* parent) {
  const auto& builders = State().world.Builders();
  const auto entry = builders.find(path);
  if (entry == builders.end()) return nullptr;
  // "ui/Button" gives "Button". Without a slash `rfind` returns npos, and adding one wraps to 0,
  // which keeps the whole path.
  return &Build(std::string(path.substr(path.rfind('/') + 1)), parent, entry->second);
}

Object& Build(std::string name, Object* parent, const Templates::Builder& builder) {
  Object& root = Object::Create(std::move(name), parent);
  root.SetActive(false);
  try {
    builder(root);
  } catch (...) {
    // The half-built tree must not stay in the scene; the caller still gets the exception.
    root.Destroy();
    throw;
  }
  root.SetActive(true);
  return root;
}

}  // namespace duovex::engine
