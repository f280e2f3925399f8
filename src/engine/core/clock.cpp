/*
 * Supplies the process's real time, from one shared clock object without state.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace duovex::engine {
namespace {

class RealClock : public Clock {
 public:
  double Monotonic() const override {
    // The steady clock ignores changes of the wall clock, which the system clock below follows.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
  }

  std::int64_t UnixMilliseconds() const override {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  }
};

}  // namespace

const Clock& SystemClock() {
  static const RealClock clock;
  return clock;
}

}  // namespace duovex::engine
