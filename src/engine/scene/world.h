#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace duovex::engine {

// Owns the object tree and calls the components' hooks. The state behind Scene and Templates.
class World {
 public:
  World() : root_(Object::Key{}, "Scene") {}

  Object& Root() { return root_; }
  std::map<std::string, Templates::Builder, std::less<>>& Builders() { return builders_; }

  void NoteAwake(Component& component);
  void NoteDestruction() { destruction_pending_ = true; }

  void StartComponents(bool paused);
  void UpdateComponents(bool paused);
  void SendFocus(bool focused);
  void SendPause(bool paused);
  void SendQuit();
  void SendMessage(Object& receiver, const std::string& method, const std::string& text);

  // Runs the last hooks of what was destroyed, then `before_freeing`, then frees it.
  void FinishDestruction(bool run_hooks, const std::function<void()>& before_freeing);

 private:
  template <class Hook>
  void ForEachLive(Hook hook);
  static void CollectUnfinished(const Object& object, std::vector<Component*>& unfinished);
  static void Sweep(Object& object, std::vector<std::shared_ptr<void>>& swept);

  Object root_;
  // In order of waking.
  std::vector<Handle<Component>> awake_;
  std::vector<Handle<Component>> unstarted_;
  // Those of them that have an Update of their own, or may have.
  std::vector<Handle<Component>> updated_;
  bool destruction_pending_ = false;
  std::map<std::string, Templates::Builder, std::less<>> builders_;
};

}  // namespace duovex::engine
