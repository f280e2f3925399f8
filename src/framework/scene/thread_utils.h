#pragma once

#include <functional>
#include <thread>

namespace duovex::framework {

struct ThreadUtils {
  // The caller owns the thread, and waits for it by destroying it. An exception that leaves the
  // action is logged and ends only that thread.
  static std::jthread RunOnThread(std::function<void()> action);
};

}  // namespace duovex::framework
