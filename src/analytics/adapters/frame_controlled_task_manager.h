#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/logging/logger.h"

namespace duovex::analytics {

// Says whether its work is done.
using FrameControlledTask = std::function<bool()>;

// Tries each task on the next frame and then, until it is done, after ever longer waits. The waits
// are counted in frames; no clock is read.
class FrameControlledTaskManager {
 public:
  int Count() const { return static_cast<int>(tasks_.size()); }
  bool IsEmpty() const { return tasks_.empty(); }

  // Throws ArgumentException for a missing name or task.
  void Push(const std::optional<std::string>& name, FrameControlledTask task,
            bool remove_if_exception_occurs);
  void Clear();

  // One frame's work, oldest task first. A task may push and clear.
  void Update();

  template <class... Args>
  void LogAdhocDebug(std::string_view message, const Args&... args) const {
    logger_.Debug(message, args...);
  }

 private:
  struct FrameTaskModel {
    bool IsNew() const { return try_index < 0; }
    std::int64_t GetFrameWaitAmount() const;
    bool IsFrameWaitAmountExceed() const;
    bool ShouldExecute() const { return IsNew() || IsFrameWaitAmountExceed(); }
    void WaitMoreBeforeNextExecution();

    FrameControlledTask task;
    std::string name;
    bool remove_if_exception_occurs;
    int try_index = -1;
    std::int64_t frame_count = 0;  // Since the last attempt that gave false.
  };

  // Says whether the task is to leave the list.
  bool Attempt(FrameTaskModel& model) const;

  framework::Logger& logger_ = framework::Logger::Factory::Create(
      "KelvraGames.Framework.Services.Analytics.FrameControlledTaskManager");
  std::vector<std::shared_ptr<FrameTaskModel>> tasks_;
};

// Drives a task manager once a frame. Its tasks stay when they throw.
class FrameControlledTaskTickerComponent : public engine::Component {
 public:
  int Count() const { return task_manager_.Count(); }
  void Push(const std::string& name, FrameControlledTask task);
  void Clear() { task_manager_.Clear(); }

 protected:
  void Awake() override { logger_.Debug("Ticker Awake()"); }
  void Start() override { logger_.Debug("Ticker Start()"); }
  void Update() override { task_manager_.Update(); }

 private:
  FrameControlledTaskManager task_manager_;
  framework::Logger& logger_ = framework::Logger::Factory::Create(
      "KelvraGames.Framework.Services.Analytics.FrameControlledTaskTickerComponent");
};

}  // namespace duovex::analytics
