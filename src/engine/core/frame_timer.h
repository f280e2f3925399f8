#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace duovex::engine {

// The state behind Time.
struct FrameTimer {
  explicit FrameTimer(const Clock& source);

  // Begins a frame. `frozen` stops game time.
  void Tick(bool frozen);

  const Clock& clock;
  double started_at;
  double ticked_at;
  double game_time = 0;
  float unscaled_delta = 0;
  float delta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  bool was_frozen = false;
};

}  // namespace duovex::engine
