#pragma once

namespace duovex::test {

// How many times its budget a frame may take in the race checker's build, which runs the main
// thread's own work slower than the suite's usual one: room enough for that, and still short of a
// frame that waits for one of the tests' 30 ms syncs.
#if defined(__SANITIZE_THREAD__)
inline constexpr double kRaceCheckerRoom = 1.75;
#else
inline constexpr double kRaceCheckerRoom = 1;
#endif

}  // namespace duovex::test
