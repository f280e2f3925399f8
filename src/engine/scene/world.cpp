/*
 * Drives the components' hooks from lists of handles kept in waking order, and frees what was
 * destroyed. A component enters all three lists when it wakes, must be started before it is
 * updated, and gets its last hooks in `FinishDestruction`. Hooks may wake or destroy others
 * meanwhile, so the loops that call them go by index or over a separate list.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/console.h"

namespace duovex::engine {
namespace {

template <class T>
void MoveOutDestroyed(std::vector<std::unique_ptr<T>>& owned,
                      std::vector<std::shared_ptr<void>>& swept) {
  // A moved-from pointer is null, which is what the erase below removes. `shared_ptr<void>`
  // remembers the right deleter, so objects and components fit in one list.
  for (auto& entity : owned) {
    if (entity->IsDestroyed()) swept.push_back(std::shared_ptr<T>(std::move(entity)));
  }
  std::erase(owned, nullptr);
}

}  // namespace

void World::NoteAwake(Component& component) {
  awake_.emplace_back(component);
  unstarted_.emplace_back(component);
  updated_.emplace_back(component);
}

void World::StartComponents(bool paused) {
  const auto can_start = [paused](const Handle<Component>& component) {
    return component && !component->started_ && component->IsLive() &&
           (!paused || component->RunsWhilePaused());
  };
  // What one round wakes starts in the next, still within this frame.
  while (true) {
    // A separate list, since a `Start` that wakes a component appends to `unstarted_`.
    std::vector<Handle<Component>> due;
    std::ranges::copy_if(unstarted_, std::back_inserter(due), can_start);
    if (due.empty()) break;
    std::ranges::stable_sort(due, {}, [](const auto& c) { return c->StartOrder(); });
    for (const auto& component : due) {
      // An earlier `Start` in this round may have changed the answer.
      if (!can_start(component)) continue;
      component->started_ = true;
      RunGuarded([&] { component->Start(); });
    }
  }
  std::erase_if(unstarted_, [](const auto& c) { return !c || c->started_; });
}

template <class Hook>
void World::ForEachLive(Hook hook) {
  // The count is taken first: what a hook wakes is appended and not reached in this pass.
  for (std::size_t i = 0, count = awake_.size(); i < count; ++i) {
    Component* component = awake_[i].Get();
    if (component && component->running_) RunGuarded([&] { hook(*component); });
  }
}

void World::UpdateComponents(bool paused) {
  bool idle_found = false;
  for (std::size_t i = 0, count = updated_.size(); i < count; ++i) {
    Component* component = updated_[i].Get();
    if (!component || !component->running_ || !component->started_) continue;
    if (paused && !component->RunsWhilePaused()) continue;
    RunGuarded([&] { component->Update(); });
    // One whose `updates_` is false after its call leaves the list, but only once the loop is
    // over, as removal would shift the indexes.
    idle_found |= !component->updates_;
  }
  if (idle_found) std::erase_if(updated_, [](const auto& c) { return c && !c->updates_; });
}

void World::SendFocus(bool focused) {
  ForEachLive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SendPause(bool paused) {
  ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendQuit() {
  ForEachLive([](Component& component) { component.OnApplicationQuit(); });
}

void World::SendMessage(Object& receiver, const std::string& method, const std::string& text) {
  for (std::size_t i = 0, count = receiver.components_.size(); i < count; ++i) {
    Component& component = *receiver.components_[i];
    if (!component.IsDestroyed()) RunGuarded([&] { component.OnMessage(method, text); });
  }
}

void World::FinishDestruction(bool run_hooks, const std::function<void()>& before_freeing) {
  // Cleared before the hooks run, so a hook that destroys something sets it again and brings
  // another round.
  while (std::exchange(destruction_pending_, false)) {
    std::vector<Component*> unfinished;
    if (run_hooks) CollectUnfinished(root_, unfinished);
    for (Component* component : unfinished) {
      // Marked before its hooks, so a further round does not collect it again.
      component->finished_ = true;
      if (std::exchange(component->running_, false)) RunGuarded([&] { component->OnDisable(); });
      RunGuarded([&] { component->OnDestroy(); });
    }
    // Nothing is freed while a hook may still read it.
    if (destruction_pending_) continue;

    before_freeing();
    std::erase_if(awake_, [](const auto& component) { return !component; });
    std::erase_if(updated_, [](const auto& component) { return !component; });
    // Its contents are freed when it goes out of scope, so no destructor runs while the tree is
    // still being walked.
    std::vector<std::shared_ptr<void>> swept;
    Sweep(root_, swept);
  }
}

void World::CollectUnfinished(const Object& object, std::vector<Component*>& unfinished) {
  for (const auto& component : object.components_) {
    // What never woke gets no last hooks.
    if (component->IsDestroyed() && component->awake_ && !component->finished_) {
      unfinished.push_back(component.get());
    }
  }
  for (const auto& child : object.children_) CollectUnfinished(*child, unfinished);
}

void World::Sweep(Object& object, std::vector<std::shared_ptr<void>>& swept) {
  MoveOutDestroyed(object.components_, swept);
  MoveOutDestroyed(object.children_, swept);
  // A destroyed child has left with its whole subtree, so only survivors are entered.
  for (const auto& child : object.children_) Sweep(*child, swept);
}

}  // namespace duovex::engine
