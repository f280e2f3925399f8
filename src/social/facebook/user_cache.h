#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/time.h"

namespace duovex::social {

// One value for each Facebook user, good for an hour. Nothing is ever removed, not at log-out
// either.
template <class Value>
class UserCache {
 public:
  static constexpr std::int64_t kExpirationSeconds = 3600;

  std::optional<Value> Get(const std::string& user_id) const {
    const auto found = entries_.find(user_id);
    if (found == entries_.end()) return std::nullopt;
    const auto& [value, timestamp] = found->second;
    if (engine::Time::UnixSeconds() - timestamp >= kExpirationSeconds) return std::nullopt;
    return value;
  }

  void Put(const std::string& user_id, Value value) {
    entries_[user_id] = {std::move(value), engine::Time::UnixSeconds()};
  }

 private:
  std::map<std::string, std::pair<Value, std::int64_t>> entries_;
};

}  // namespace duovex::social
