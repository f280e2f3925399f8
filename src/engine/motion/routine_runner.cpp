/*
 * Drives each started routine from one wait to the next. Start runs it to its first wait,
 * ResumeAll later asks IsDue of every task and Resume carries the due ones on, noting the frame
 * and the time at which the new wait began. Stopping and ending just set a flag, since the routine
 * concerned may be the one now running; Collect frees the memory later.
 */
#include "engine/motion/routine_runner.h"

#include <algorithm>
#include <limits>

#include "engine/core/console.h"
#include "engine/core/time.h"

namespace duovex::engine {
namespace {

// Frame times are sums of floats, so a wait of exactly n frames could otherwise take n + 1.
constexpr double kTolerance = 1e-5;

double NowFor(const Wait& wait) {
  return wait.kind == Wait::Kind::RealTime ? Time::RealTime() : Time::GameTime();
}

}  // namespace

RoutineId RoutineRunner::Start(const Entity& host, Routine routine) {
  if (host.IsDestroyed()) return 0;
  // Each task has its own allocation, so this reference holds even if the routine starts others
  // and the vector grows. Ids begin at 1, which keeps 0 free.
  Task& task =
      *tasks_.emplace_back(std::make_unique<Task>(Task{++last_id_, host, std::move(routine)}));
  Resume(task);
  return task.id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (const auto& task : tasks_) task->stopped |= task->id == id;
}

void RoutineRunner::StopAll(const Entity& host) {
  for (const auto& task : tasks_) task->stopped |= task->host == &host;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  return std::ranges::any_of(tasks_,
                             [id](const auto& task) { return task->id == id && task->Running(); });
}

bool RoutineRunner::HasDueNow() const {
  return std::ranges::any_of(tasks_, [](const auto& task) {
    const Wait::Kind kind = task->wait.kind;
    return task->Running() && (kind == Wait::Kind::GameTime || kind == Wait::Kind::RealTime) &&
           task->wait.seconds <= 0;
  });
}

double RoutineRunner::SecondsUntilDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& task : tasks_) {
    if (!task->Running()) continue;
    switch (task->wait.kind) {
      case Wait::Kind::RealTime:
        soonest = std::min(soonest, task->due - Time::RealTime());
        break;
      case Wait::Kind::GameTime:
        // At time scale 0 a game-time wait cannot end, so it is left out. Otherwise it is
        // converted: 2 game seconds left at scale 0.5 are 4 real seconds.
        if (Time::TimeScale() > 0)
          soonest = std::min(soonest, (task->due - Time::GameTime()) / Time::TimeScale());
        break;
      default:
        return 0;
    }
  }
  // A wait already overdue gives a negative number, reported as 0.
  return std::max(soonest, 0.0);
}

void RoutineRunner::ResumeAll(bool end_of_frame) {
  // The count is taken up front and tasks are reached by index, because a resumed routine may
  // append to tasks_. Those it adds have already run to their first wait.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (!task.Running()) continue;
    try {
      if (IsDue(task, end_of_frame)) Resume(task);
    } catch (const std::exception& error) {
      // A condition that throws ends its own routine, and the tasks after it still get their turn.
      task.stopped = true;
      Console::LogException(error);
    }
  }
}

bool RoutineRunner::IsDue(const Task& task, bool end_of_frame) {
  if (task.wait.kind == Wait::Kind::EndOfFrame) return end_of_frame;
  // A routine that already ran in this frame has to wait for a later one, even for Seconds(0).
  if (end_of_frame || task.frame == Time::FrameCount()) return false;
  if (task.wait.kind == Wait::Kind::Condition) return task.wait.condition();
  // A NextFrame wait also ends here: its due time is the moment it began, so it has passed by the
  // next frame.
  return NowFor(task.wait) + kTolerance >= task.due;
}

void RoutineRunner::Resume(Task& task) {
  if (Advance(task.routine, task)) {
    task.stopped = true;
    // Only the outermost error is left to report, as a nested one was rethrown into the routine
    // around it.
    const auto error = task.routine.frame_.promise().error;
    if (error) RunGuarded([&] { std::rethrow_exception(error); });
    return;
  }
  task.frame = Time::FrameCount();
  // Seconds(0.5) begun at game time 12 is due at 12.5.
  task.due = NowFor(task.wait) + task.wait.seconds;
}

// Runs the innermost routine, and those around it as each ends. True when `routine` has ended.
bool RoutineRunner::Advance(Routine& routine, Task& task) {
  auto& promise = routine.frame_.promise();
  while (task.Running()) {
    // The outer routine goes on only once the nested one has ended, and not if that last stretch
    // stopped the task or destroyed its host.
    if (promise.nested && !(Advance(*promise.nested, task) && task.Running())) return false;
    routine.frame_.resume();
    if (routine.frame_.done()) return true;
    // It has just awaited another routine, which the next turn of the loop starts in the same
    // frame.
    if (promise.nested) continue;

    task.wait = std::move(promise.wait);
    // A condition that already holds costs no frame: the loop resumes the routine at once. Any
    // other wait leaves the loop.
    if (task.wait.kind != Wait::Kind::Condition || !task.Running() || !task.wait.condition()) break;
  }
  return false;
}

void RoutineRunner::Collect() {
  // A routine's locals may start or stop others as they are destroyed.
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : tasks_) {
    if (!task->Running()) ended.push_back(std::move(task));
  }
  // The emptied slots go before `ended` is destroyed on return, because Stop and the other walks
  // follow every pointer in tasks_.
  std::erase(tasks_, nullptr);
}

void RoutineRunner::Clear() {
  for (const auto& task : tasks_) task->stopped = true;
  Collect();
}

}  // namespace duovex::engine
