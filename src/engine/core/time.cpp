/*
 * Measures each frame on the monotonic clock, then clamps and scales it. Tick writes the timer in
 * the engine's state, and the static getters read it, so the frame's deltas hold still until the
 * next Tick.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/frame_timer.h"
#include "engine/core/singleton.h"
#include "engine/engine_state.h"

namespace duovex::engine {
namespace {

constexpr double kLongestFrame = 1.0 / 3;
constexpr double kLongestFrameAfterPause = 1.0 / 60;

}  // namespace

FrameTimer::FrameTimer(const Clock& source)
    : clock(source), started_at(source.Monotonic()), ticked_at(started_at) {}

void FrameTimer::Tick(bool frozen) {
  const double now = clock.Monotonic();
  // The first running frame after a frozen one has the tighter limit: a gap of 0.5 seconds counts
  // as 1/60 there, and as 1/3 elsewhere.
  const double longest = was_frozen && !frozen ? kLongestFrameAfterPause : kLongestFrame;
  unscaled_delta = static_cast<float>(std::min(now - ticked_at, longest));
  delta = frozen ? 0 : unscaled_delta * scale;
  game_time += delta;
  // Moves on in frozen frames too, so a pause does not pile up into one long frame.
  ticked_at = now;
  was_frozen = frozen;
  ++frame;
}

float Time::DeltaTime() { return State().timer.delta; }
float Time::UnscaledDeltaTime() { return State().timer.unscaled_delta; }
double Time::GameTime() { return State().timer.game_time; }
// Reads the clock afresh, so it advances within a frame and is not clamped.
double Time::RealTime() { return State().timer.clock.Monotonic() - State().timer.started_at; }
std::int64_t Time::FrameCount() { return State().timer.frame; }
float Time::TimeScale() { return State().timer.scale; }
// A negative scale becomes 0, which halts game time instead of reversing it.
void Time::SetTimeScale(float scale) { State().timer.scale = std::max(scale, 0.f); }

std::int64_t Time::UnixMilliseconds() {
  return (HasEngine() ? State().timer.clock : SystemClock()).UnixMilliseconds();
}

}  // namespace duovex::engine
