#pragma once

#include <utility>

#include "engine/motion/routine.h"
#include "framework/scene/scene_attachment.h"

namespace duovex::framework {

// Something that runs routines.
class ICoroutineController {
 public:
  virtual ~ICoroutineController() = default;

  virtual engine::RoutineId Start(engine::Routine routine) = 0;
  virtual void Stop(engine::RoutineId routine) = 0;
};

// Runs them on the framework's scene attachment.
class CoroutineController final : public ICoroutineController {
 public:
  engine::RoutineId Start(engine::Routine routine) override {
    return SceneAttachment::AttachCoroutine(std::move(routine));
  }
  void Stop(engine::RoutineId routine) override { SceneAttachment::KillCoroutine(routine); }
};

}  // namespace duovex::framework
