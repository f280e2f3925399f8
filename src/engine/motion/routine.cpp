/*
 * Builds the waits a coroutine can `co_await` and forwards starting and stopping to the runner in
 * the engine state. Awaiting stores the wait, or the nested routine, in the coroutine's own
 * promise and suspends; the runner reads it there and decides when to resume.
 */
#include "engine/motion/routine.h"

#include "engine/engine_state.h"

namespace duovex::engine {

Wait NextFrame() { return {Wait::Kind::Frame}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
Wait Until(const std::function<bool()>& condition) { return {Wait::Kind::Condition, 0, condition}; }

Routine::promise_type::Resume Routine::promise_type::await_transform(const Wait& next) {
  wait = next;
  return {{}, *this};
}

// The nested routine has not begun yet. The promise takes ownership, so destroying the outer frame
// also destroys the inner one.
Routine::promise_type::Resume Routine::promise_type::await_transform(Routine&& routine) {
  nested = std::make_unique<Routine>(std::move(routine));
  return {{}, *this};
}

void Routine::promise_type::Resume::await_resume() const {
  if (!promise.nested) return;
  // The error lives in the nested frame, so it is copied before reset() frees that frame.
  // Resetting ahead of the rethrow lets an outer routine catch the error and go on to await
  // something else.
  const auto nested_error = promise.nested->frame_.promise().error;
  promise.nested.reset();
  if (nested_error) std::rethrow_exception(nested_error);
}

RoutineId StartRoutine(const Component& host, Routine routine) {
  return State().routines.Start(host, std::move(routine));
}

RoutineId StartRoutine(const Object& host, Routine routine) {
  return State().routines.Start(host, std::move(routine));
}

void StopRoutine(RoutineId id) { State().routines.Stop(id); }
void StopAllRoutines(const Entity& host) { State().routines.StopAll(host); }
bool IsRoutineRunning(RoutineId id) { return State().routines.IsRunning(id); }

}  // namespace duovex::engine
