#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "tests/support/engine_harness.h"

namespace duovex::test {

// A JSON object of about `bytes` bytes that costs an ordered reader most for its size: as many
// members as the records reader takes (10,000), or fewer when short keys fill the size, with keys
// as long as the size permits that share all but their last 8 characters. Every key holds
// "kkkk0000".
std::string HostileObject(std::size_t bytes);

// Headers for a reply: `count` of them, of 100 bytes each. 3,000 pass what the transport takes.
std::map<std::string, std::string> HeaderFlood(int count = 3000);

// The processor time that `work` takes on this thread, the least of three runs.
double ThreadCpuSeconds(const std::function<void()>& work);

// The most that one frame took, in seconds: on the clock, and of this thread's processor time,
// which other work on a busy machine does not inflate.
struct LongestFrames {
  double wall = 0;
  double cpu = 0;
};

// Steps as StepUntil does, until `done` holds or `game_seconds` have passed.
LongestFrames LongestFrame(EngineHarness& app, const std::function<bool()>& done,
                           double game_seconds = 60);

}  // namespace duovex::test
