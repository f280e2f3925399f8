#include "analytics/sdk/thread_dispatcher.h"

#include "framework/logging/logger.h"

namespace duovex::analytics {

void ThreadDispatcher::RunAndWait(std::function<void()> work) {
  if (IsOnOwnerThread()) {
    framework::Logger::Factory::Create("KelvraGames.Analytics.ThreadDispatcher")
        .Debug("Thread is already Owner thread. Calling action immediately.");
    return work();
  }

  std::future<bool> ran;
  {
    const std::lock_guard lock(mutex_);
    if (!closed_) ran = task_queue_.emplace_back(Task{std::move(work)}).ran.get_future();
  }
  // The dispatcher may be gone by the time the wait ends.
  if (!ran.valid() || !ran.get()) throw DispatcherClosedException("The dispatcher is closed.");
}

int ThreadDispatcher::ExecuteTasks() {
  if (!IsOnOwnerThread()) {
    throw framework::InvalidOperationException(
        "This method should be called on Allocation Thread.");
  }
  for (int count = 0;; ++count) {
    std::unique_lock lock(mutex_);
    if (task_queue_.empty()) return count;
    Task task = std::move(task_queue_.front());
    task_queue_.pop_front();
    lock.unlock();

    task.work();  // Keeps any exception for its caller.
    task.ran.set_value(true);
  }
}

void ThreadDispatcher::Close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  for (Task& task : std::exchange(task_queue_, {})) task.ran.set_value(false);
}

}  // namespace duovex::analytics
