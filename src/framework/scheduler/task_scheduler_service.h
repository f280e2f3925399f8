#pragma once

#include "framework/scheduler/itask_scheduler_service.h"
#include "framework/services/abstract_service.h"

namespace duovex::framework {

// Each task is a routine on the scene attachment, so it outlives this service.
class TaskSchedulerService final : public AbstractService, public ITaskSchedulerService {
 public:
  TaskSchedulerService()
      : AbstractService("KelvraGames.Framework.Core.Services.Scheduler.TaskSchedulerService") {}

  Action ScheduleTask(float delay_time, Action task) override;
  Action ScheduleTaskRealtime(float delay_time, Action task) override;
};

}  // namespace duovex::framework
