/*
 * Retries queued tasks over frames. Update counts a frame for each task and passes those that are
 * due to Attempt, whose answer decides whether the task leaves the list. The state of a retry is
 * try_index, which picks the wait, and frame_count, which measures it.
 */
#include "analytics/adapters/frame_controlled_task_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace duovex::analytics {
namespace {

// The last one repeats.
constexpr std::array<std::int64_t, 7> kFramesToWait = {30, 45, 75, 150, 450, 900, 3600};

framework::ArgumentException NullArgument(const std::string& name) {
  return framework::ArgumentException("Value cannot be null. Parameter name: " + name);
}

}  // namespace

std::int64_t FrameControlledTaskManager::FrameTaskModel::GetFrameWaitAmount() const {
  // A new task has try_index -1, which must not reach the array. The 0 returned for it must not be
  // used as a divisor either, so IsFrameWaitAmountExceed tests IsNew first.
  return IsNew() ? 0 : kFramesToWait[try_index];
}

bool FrameControlledTaskManager::FrameTaskModel::IsFrameWaitAmountExceed() const {
  // The remainder makes the wait repeat when a task throws and stays: with a wait of 30 it runs at
  // frame 30, then at 60, as frame_count is not reset.
  return !IsNew() && frame_count % GetFrameWaitAmount() == 0;
}

void FrameControlledTaskManager::FrameTaskModel::WaitMoreBeforeNextExecution() {
  // The first false moves try_index from -1 to 0, a wait of 30 frames, and the second to 1, a wait
  // of 45. It stops at 6, the last entry.
  try_index = std::min<int>(try_index + 1, kFramesToWait.size() - 1);
  frame_count = 0;
}

void FrameControlledTaskManager::Push(const std::optional<std::string>& name,
                                      FrameControlledTask task, bool remove_if_exception_occurs) {
  if (!name) throw NullArgument("name");
  if (!task) throw NullArgument("frameControlledTask");
  logger_.Debug("Task '{0}' pushed.", *name);
  tasks_.push_back(std::make_shared<FrameTaskModel>(
      FrameTaskModel{std::move(task), *name, remove_if_exception_occurs}));
}

void FrameControlledTaskManager::Clear() {
  logger_.Debug("Task list cleared.");
  tasks_.clear();
}

void FrameControlledTaskManager::Update() {
  // Loops over a copy because a task may push or clear, which would invalidate iterators into
  // tasks_. The copy also keeps each model alive while its task runs. Tasks pushed meanwhile get
  // their first try in the next frame.
  for (const auto& model : std::vector(tasks_)) {
    // Skips a task that an earlier one in this same pass has cleared.
    if (std::ranges::find(tasks_, model) == tasks_.end()) continue;
    ++model->frame_count;
    if (model->ShouldExecute() && Attempt(*model)) std::erase(tasks_, model);
  }
}

// A task that throws keeps its wait, so a new one is tried again in the next frame.
bool FrameControlledTaskManager::Attempt(FrameTaskModel& model) const {
  try {
    if (model.task()) return true;
    model.WaitMoreBeforeNextExecution();
    return false;
  } catch (const std::exception& error) {
    logger_.Error("Task '{0}' failure with an exception.{1}", model.name,
                  model.remove_if_exception_occurs ? " It will be removed from the task list." : "",
                  error);
    return model.remove_if_exception_occurs;
  }
}

void FrameControlledTaskTickerComponent::Push(const std::string& name, FrameControlledTask task) {
  logger_.Debug("Ticker Push Task: '{0}'", name);
  task_manager_.Push(name, std::move(task), /*remove_if_exception_occurs=*/false);
}

}  // namespace duovex::analytics
