#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/handle.h"

namespace duovex::engine {

class Component;
class Object;

// What a routine can `co_await`, besides another Routine. Each waits for a later frame at least,
// except EndOfFrame, and Until when its condition already holds.
struct Wait {
  enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

  Kind kind = Kind::Frame;
  double seconds = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
// Keep a capturing lambda in a named variable and pass that: g++ 12 can destroy one twice when it
// is written inside the co_await expression.
Wait Until(const std::function<bool()>& condition);

// The return type of a coroutine that waits across frames. It does nothing until it is started or
// awaited. Take parameters by value: references do not survive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Resume : std::suspend_always {
      promise_type& promise;
      // Passes on the exception of a nested routine.
      void await_resume() const;
    };
    Resume await_transform(const Wait& next);
    Resume await_transform(Routine&& routine);

    Wait wait;
    std::unique_ptr<Routine> nested;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RoutineRunner;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// 0 names no routine.
using RoutineId = std::uint64_t;

// Runs the routine at once up to its first wait. It ends early when its host is destroyed; an
// inactive host does not stop it.
RoutineId StartRoutine(const Component& host, Routine routine);
RoutineId StartRoutine(const Object& host, Routine routine);
void StopRoutine(RoutineId id);
void StopAllRoutines(const Entity& host);
bool IsRoutineRunning(RoutineId id);

}  // namespace duovex::engine
