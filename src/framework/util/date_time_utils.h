#pragma once

#include <chrono>
#include <cstdint>

#include "support/date_time.h"

namespace duovex::framework {

struct DateTimeUtils {
  static support::DateTime Epoch() { return FromEpochSeconds(0); }
  static std::int64_t GetCurrentEpochSeconds();
  static support::DateTime FromEpochSeconds(std::int64_t total_seconds) {
    return support::DateTime::FromUnixSeconds(total_seconds);
  }
};

struct DateTimeExtensions {
  // Counts the clock's reading as UTC, whatever its zone, and rounds down.
  static std::int64_t ToEpochSeconds(const support::DateTime& time) {
    return std::chrono::floor<std::chrono::seconds>(time - DateTimeUtils::Epoch()).count();
  }
};

// The engine's clocks, for services that want them replaceable.
class IEngineTimeWrapper {
 public:
  virtual ~IEngineTimeWrapper() = default;

  virtual float GetRealtimeSinceStartup() const = 0;
  virtual float GetTimeSinceLevelLoad() const = 0;
};

class EngineTimeWrapper final : public IEngineTimeWrapper {
 public:
  float GetRealtimeSinceStartup() const override;
  float GetTimeSinceLevelLoad() const override;
};

}  // namespace duovex::framework
