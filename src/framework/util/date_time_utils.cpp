#include "framework/util/date_time_utils.h"

#include "engine/core/time.h"

namespace duovex::framework {

std::int64_t DateTimeUtils::GetCurrentEpochSeconds() { return engine::Time::UnixSeconds(); }

float EngineTimeWrapper::GetRealtimeSinceStartup() const {
  return static_cast<float>(engine::Time::RealTime());
}

float EngineTimeWrapper::GetTimeSinceLevelLoad() const {
  return static_cast<float>(engine::Time::GameTime());
}

}  // namespace duovex::framework
