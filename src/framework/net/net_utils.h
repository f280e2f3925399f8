#pragma once

#include <cstdint>
#include <functional>

#include "framework/scene/coroutine_controller.h"

namespace duovex::framework {

// Finds out whether the internet answers, by pinging the setting "device.pingAddress".
class NetUtils {
 public:
  // Reports true as soon as the ping returns, or false after ten seconds of game time.
  static void CheckConnection(ICoroutineController& controller,
                              std::function<void(bool)> status_callback = {});

  // What the last finished check found, and when, in Unix seconds.
  static bool Initialized();
  static bool Connected();
  static std::int64_t LastCheckTimestamp();
};

}  // namespace duovex::framework
