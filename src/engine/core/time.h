#pragma once

#include <cstdint>

#include "support/date_time.h"

namespace duovex::engine {

// Frame time, game time and the wall clock.
class Time {
 public:
  // Game seconds since the last frame: scaled, clamped, and 0 while the app is paused.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // Game seconds since the start.
  static double GameTime();
  // Real seconds since the start, pauses included.
  static double RealTime();
  static std::int64_t FrameCount();

  static float TimeScale();
  static void SetTimeScale(float scale);

  // The wall clock. Callable from any thread, with or without an engine.
  static std::int64_t UnixMilliseconds();
  static std::int64_t UnixSeconds() { return UtcNow().UnixSeconds(); }
  static support::DateTime UtcNow() {
    return support::DateTime::FromUnixMilliseconds(UnixMilliseconds());
  }
  static support::DateTime LocalNow() { return UtcNow().ToLocal(); }
};

}  // namespace duovex::engine
