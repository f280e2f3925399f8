#pragma once

#include <functional>
#include <thread>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "framework/logging/logger.h"

namespace duovex::analytics {

class ThreadDispatcher;

// The SDK's foothold in the scene: it brings frames, pauses and the quit, and hosts routines.
class ISceneAdapter : public engine::Component {
 public:
  // The dispatcher must outlive this component, or be replaced by null first.
  virtual void SetThreadDispatcher(ThreadDispatcher* dispatcher) = 0;
  virtual void AddListeners(std::function<void(bool)> on_pause, std::function<void()> on_quit) = 0;
  virtual void RemoveListeners() = 0;
  virtual engine::RoutineId StartCoroutine(engine::Routine routine) = 0;
  virtual void StopCoroutine(engine::RoutineId routine) = 0;
};

class SceneAdapter : public ISceneAdapter {
 public:
  void SetThreadDispatcher(ThreadDispatcher* dispatcher) override;
  void AddListeners(std::function<void(bool)> on_pause, std::function<void()> on_quit) override;
  void RemoveListeners() override;
  engine::RoutineId StartCoroutine(engine::Routine routine) override;
  void StopCoroutine(engine::RoutineId routine) override;

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  framework::Logger& logger_ =
      framework::Logger::Factory::Create("KelvraGames.Analytics.SceneAdapter");
  std::function<void(bool)> on_pause_;
  std::function<void()> on_application_quit_;
  ThreadDispatcher* thread_dispatcher_ = nullptr;
  const std::thread::id main_thread_id_ = std::this_thread::get_id();
};

}  // namespace duovex::analytics
