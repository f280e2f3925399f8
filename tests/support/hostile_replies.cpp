#include "tests/support/hostile_replies.h"

#include <time.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace duovex::test {
namespace {

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

std::string HostileObject(std::size_t bytes) {
  constexpr int kMembers = 10'000;
  // Two quotes, a colon, a digit and a comma.
  constexpr std::size_t kAround = 5;
  const std::size_t key_length = std::max(bytes / kMembers, kAround + 12) - kAround;
  const std::string prefix(key_length - 8, 'k');
  std::string json = "{";
  for (int i = 0; i < kMembers && json.size() + key_length + kAround + 2 < bytes; ++i) {
    json += fmt::format(R"("{}{:08}":{},)", prefix, i, i % 10);
  }
  json.back() = '}';
  return json;
}

std::map<std::string, std::string> HeaderFlood(int count) {
  std::map<std::string, std::string> headers;
  for (int i = 0; i < count; ++i) headers[fmt::format("X-Flood-{:05}", i)] = std::string(100, 'a');
  return headers;
}

double ThreadCpuSeconds(const std::function<void()>& work) {
  double least = 0;
  for (int run = 0; run < 3; ++run) {
    const double began = ThreadSeconds();
    work();
    const double spent = ThreadSeconds() - began;
    if (run == 0 || spent < least) least = spent;
  }
  return least;
}

LongestFrames LongestFrame(EngineHarness& app, const std::function<bool()>& done,
                           double game_seconds) {
  const engine::Clock& clock = engine::SystemClock();
  LongestFrames longest;
  double wall = clock.Monotonic();
  double cpu = ThreadSeconds();
  // Called once for each frame.
  app.StepUntil(
      [&] {
        longest.wall = std::max(longest.wall, clock.Monotonic() - wall);
        longest.cpu = std::max(longest.cpu, ThreadSeconds() - cpu);
        const bool finished = done();
        wall = clock.Monotonic();
        cpu = ThreadSeconds();
        return finished;
      },
      game_seconds);
  return longest;
}

}  // namespace duovex::test
