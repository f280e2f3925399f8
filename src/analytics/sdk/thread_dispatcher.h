#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "framework/errors/exceptions.h"

namespace duovex::analytics {

DUOVEX_EXCEPTION(DispatcherClosedException);

// Lets any thread have work done on the thread that made the dispatcher, which drains it once a
// frame. The owner never waits for a caller.
class ThreadDispatcher {
 public:
  ~ThreadDispatcher() { Close(); }

  std::thread::id OwnerThreadId() const { return owner_thread_id_; }
  bool IsOnOwnerThread() const { return std::this_thread::get_id() == owner_thread_id_; }

  // Waits for the work and gives its result or its exception. On another thread than the owner it
  // throws DispatcherClosedException if the dispatcher closes first.
  template <class Work>
  std::invoke_result_t<Work> RunOnOwnerThread(Work work) {
    std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
    auto result = task.get_future();
    RunAndWait(std::ref(task));
    return result.get();
  }

  // Runs what is queued, also what arrives meanwhile, and says how many tasks that was. Throws on
  // any thread but the owner.
  int ExecuteTasks();

  // Releases the threads that wait, and turns later ones away.
  void Close();

 private:
  struct Task {
    std::function<void()> work;
    std::promise<bool> ran;
  };

  void RunAndWait(std::function<void()> work);

  const std::thread::id owner_thread_id_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::deque<Task> task_queue_;
  bool closed_ = false;
};

}  // namespace duovex::analytics
