#include "analytics/sdk/ka_config.h"

#include <chrono>

#include <fmt/format.h>

#include "analytics/sdk/event.h"
#include "analytics/sdk/providers.h"

namespace duovex::analytics {

std::string KAConfig::Device() { return AppSystemInfo::Current().DeviceModel(); }

std::string KAConfig::OS() { return AppSystemInfo::Current().OperatingSystem(); }

std::string KAConfig::Timezone(const support::DateTime& local_time) {
  const std::chrono::hh_mm_ss offset(local_time.UtcOffset());
  return fmt::format("{}{:02}:{:02}:{:02}", offset.is_negative() ? "-" : "", offset.hours().count(),
                     offset.minutes().count(), offset.seconds().count());
}

std::string KAConfig::GetEventEndPoint(const Event& event) const {
  return event.IsAttributionEvent() ? AttributionEndPoint() : AnalyticsEndpoint();
}

}  // namespace duovex::analytics
