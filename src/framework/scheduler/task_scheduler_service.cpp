#include "framework/scheduler/task_scheduler_service.h"

#include <memory>
#include <utility>

#include "framework/scene/scene_attachment.h"

namespace duovex::framework {
namespace {

using Action = ITaskSchedulerService::Action;

engine::Routine RunAfter(engine::Wait wait, Action task, std::shared_ptr<const bool> cancelled) {
  co_await wait;
  if (!*cancelled && task) task();
}

Action Schedule(engine::Wait wait, Action task) {
  const auto cancelled = std::make_shared<bool>(false);
  SceneAttachment::AttachCoroutine(RunAfter(std::move(wait), std::move(task), cancelled));
  return [cancelled] { *cancelled = true; };
}

}  // namespace

Action TaskSchedulerService::ScheduleTask(float delay_time, Action task) {
  return Schedule(engine::Seconds(delay_time / 1000.0), std::move(task));
}

Action TaskSchedulerService::ScheduleTaskRealtime(float delay_time, Action task) {
  return Schedule(engine::RealSeconds(delay_time / 1000.0), std::move(task));
}

}  // namespace duovex::framework
