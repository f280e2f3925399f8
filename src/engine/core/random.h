#pragma once

#include <cstdint>

namespace duovex::engine {

// The engine's seedable generator. Not for secrets.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  // From `min` up to but not including `max`; `min` when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float Value() { return Range(0.f, 1.f); }
};

}  // namespace duovex::engine
