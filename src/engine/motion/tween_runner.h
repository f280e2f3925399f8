#pragma once

#include <memory>
#include <vector>

#include "engine/motion/tween.h"

namespace duovex::engine {

// Owns the tweens and advances them in the order they were made.
class TweenRunner {
 public:
  Tween& Add(Object& target, float seconds, Tween::Begin begin);
  void Cancel(const Object& target);
  void Cancel(TweenId id);
  bool Has(const Object& target) const;
  // A delay of 0 waits: it completes in the next frame, however soon that comes.
  bool HasDueNow() const;
  // Real seconds until a running tween moves: none while one moves, and infinity while none runs.
  double SecondsUntilDue() const;

  void Advance();

  // Frees the tweens that have ended or lost their object. Never called from inside one.
  void Collect();
  void Clear();

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId last_id_ = 0;
};

}  // namespace duovex::engine
