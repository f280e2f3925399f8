#include "analytics/sdk/scene_adapter.h"

#include <utility>

#include "analytics/sdk/thread_dispatcher.h"

namespace duovex::analytics {

void SceneAdapter::SetThreadDispatcher(ThreadDispatcher* dispatcher) {
  if (dispatcher && dispatcher->OwnerThreadId() != main_thread_id_) {
    logger_.Error(
        "ThreadDispatcher owner id and main thread id is not matched. This can cause a lot of "
        "errors.");
    dispatcher = nullptr;
  }
  thread_dispatcher_ = dispatcher;
}

void SceneAdapter::AddListeners(std::function<void(bool)> on_pause, std::function<void()> on_quit) {
  logger_.Debug("Added listeners.");
  on_pause_ = std::move(on_pause);
  on_application_quit_ = std::move(on_quit);
}

void SceneAdapter::RemoveListeners() {
  logger_.Debug("Removing listeners.");
  on_pause_ = nullptr;
  on_application_quit_ = nullptr;
}

engine::RoutineId SceneAdapter::StartCoroutine(engine::Routine routine) {
  return engine::StartRoutine(*this, std::move(routine));
}

void SceneAdapter::StopCoroutine(engine::RoutineId routine) { engine::StopRoutine(routine); }

void SceneAdapter::Update() {
  if (thread_dispatcher_) thread_dispatcher_->ExecuteTasks();
}

// Both call a copy, since a listener may remove the listeners.
void SceneAdapter::OnApplicationPause(bool paused) {
  logger_.Debug("Pause Received: {0}", paused);
  if (const auto listener = on_pause_) listener(paused);
}

void SceneAdapter::OnApplicationQuit() {
  logger_.Debug("Quit Received.");
  if (const auto listener = on_application_quit_) listener();
}

}  // namespace duovex::analytics
