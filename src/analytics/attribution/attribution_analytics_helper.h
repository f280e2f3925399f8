/*
 * Offers one static call per step of conversion-value attribution, so a reporter needs no object
 * of the class; what the calls share is the service handed to Init. ZelvoAttributionService::Start
 * calls Init before it wakes its providers, so reports they make while starting already have a
 * service to go to.
 */
#pragma once

#include <cstdint>
#include <string>

namespace duovex::contracts {
class IAnalyticsService;
}

namespace duovex::analytics {

// Reports the steps of conversion-value attribution as "attr_skan" events. Until Init has given it
// a service, reports are dropped.
class ZelvoAttributionServiceAnalyticsHelper {
 public:
  static void Init(contracts::IAnalyticsService* analytics);

  static void TrackAttributionSKANFunnelMethodInitEvent(int cv, std::int64_t window_time_left,
                                                        std::int64_t skan_start_time,
                                                        std::int64_t estimated_time);
  static void TrackAttributionSKANMethodUpdateConversionValueAttemptEvent(int current_cv,
                                                                          int new_cv);
  static void TrackAttributionSKANMethodUpdateConversionValueSuccessEvent(
      int cv, std::int64_t window_time_left, std::int64_t estimated_time);
  static void TrackAttributionSKANMethodUpdateConversionValueFailEvent(
      const std::string& reason, int cv, std::int64_t window_time_left,
      std::int64_t estimated_time);
  static void TrackAttributionSKANFunnelMethodRegisterForAttributionEvent();
};

}  // namespace duovex::analytics
