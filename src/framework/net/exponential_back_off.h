#pragma once

#include <algorithm>
#include <cmath>

namespace duovex::framework {

// Ever longer waits between retries, in milliseconds, up to a limit.
class ExponentialBackOff {
 public:
  static constexpr int kDefaultInitialInterval = 500;
  static constexpr int kDefaultMaxInterval = 3600000;
  static constexpr float kDefaultMultiplier = 4;

  ExponentialBackOff() = default;
  ExponentialBackOff(int initial_interval, int max_interval, float multiplier)
      : current_interval_(initial_interval), max_interval_(max_interval), multiplier_(multiplier) {}

  int Next() {
    const int interval = current_interval_;
    const double grown = std::floor(static_cast<float>(interval) * multiplier_);
    current_interval_ = static_cast<int>(std::min<double>(grown, max_interval_));
    return interval;
  }

 private:
  int current_interval_ = kDefaultInitialInterval;
  int max_interval_ = kDefaultMaxInterval;
  float multiplier_ = kDefaultMultiplier;
};

}  // namespace duovex::framework
