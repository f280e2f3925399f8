#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace duovex::engine {

// Work posted from any thread for the main thread.
class Mailbox {
 public:
  using Letters = std::vector<std::function<void()>>;

  void Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    letters_.push_back(std::move(work));
  }

  Letters TakeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(letters_, {});
  }

 private:
  std::mutex mutex_;
  Letters letters_;
};

}  // namespace duovex::engine
