#pragma once

#include <functional>
#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::framework {

// Runs a task once, after a delay in milliseconds and never within the call. The returned action
// cancels it.
class ITaskSchedulerService : public virtual IService {
 public:
  static constexpr std::string_view kTypeName = "ITaskSchedulerService";

  using Action = std::function<void()>;

  // Game time, which stands still at a time scale of 0.
  virtual Action ScheduleTask(float delay_time, Action task) = 0;
  virtual Action ScheduleTaskRealtime(float delay_time, Action task) = 0;
};

}  // namespace duovex::framework
