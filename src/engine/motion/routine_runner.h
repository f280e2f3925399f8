#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/motion/routine.h"

namespace duovex::engine {

// Owns the running routines and resumes each when its wait is over.
class RoutineRunner {
 public:
  RoutineId Start(const Entity& host, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Entity& host);
  bool IsRunning(RoutineId id) const;
  // A routine waits out a delay of 0: it goes on in the next frame, however soon that comes.
  bool HasDueNow() const;
  // Real seconds until the first wait of a running routine is over: none for a wait of a frame or
  // for a condition, as those are looked at every frame; infinity while nothing waits.
  double SecondsUntilDue() const;

  void ResumeDue() { ResumeAll(false); }
  void ResumeAtEndOfFrame() { ResumeAll(true); }

  // Frees the routines that have ended or lost their host. Never called from inside one.
  void Collect();
  void Clear();

 private:
  struct Task {
    bool Running() const { return !stopped && host; }

    RoutineId id;
    Handle<const Entity> host;
    Routine routine;
    Wait wait;
    double due = 0;
    std::int64_t frame = 0;
    bool stopped = false;
  };

  void ResumeAll(bool end_of_frame);
  static bool IsDue(const Task& task, bool end_of_frame);
  static void Resume(Task& task);
  static bool Advance(Routine& routine, Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;
  RoutineId last_id_ = 0;
};

}  // namespace duovex::engine
