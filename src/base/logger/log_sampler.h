#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>

namespace duovex::base::logger {

// Picks a share of calls, or a fixed share of users, for logging.
class LogSampler {
 public:
  LogSampler(double sample_rate, bool sample_by_user)
      : sample_rate_(sample_rate), sample_by_user_(sample_by_user) {}

  // By user, a missing id gets the last user's answer: false before there has been one.
  bool IsSampled(const std::optional<std::string>& user_id = std::nullopt) {
    if (!sample_by_user_) return Draw();
    if (user_id && user_id != user_id_) {
      user_id_ = user_id;
      generator_.seed(std::hash<std::string>()(*user_id));
      is_user_sampled_ = Draw();
    }
    return is_user_sampled_;
  }

 private:
  bool Draw() { return std::uniform_real_distribution()(generator_) <= sample_rate_; }

  double sample_rate_;
  bool sample_by_user_;
  std::mt19937_64 generator_{std::random_device()()};
  std::optional<std::string> user_id_;
  bool is_user_sampled_ = false;
};

}  // namespace duovex::base::logger
