#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace duovex::test {

// Whether the condition comes to hold within the time, asked every millisecond: for what another
// thread does in its own time.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds within = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace duovex::test
