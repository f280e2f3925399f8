/*
 * Draws from one generator per engine, seeded by the random device on first use; after Seed the
 * sequence is repeatable.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/singleton.h"

namespace duovex::engine {
namespace {

struct Generator {
  std::mt19937_64 bits{std::random_device()()};
};

std::mt19937_64& Bits() { return Singleton<Generator>().bits; }

}  // namespace

void Random::Seed(std::uint64_t seed) { Bits().seed(seed); }

// The integer distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
int Random::Range(int min, int max) {
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Bits());
}

float Random::Range(float min, float max) {
  return max <= min ? min : std::uniform_real_distribution(min, max)(Bits());
}

}  // namespace duovex::engine
