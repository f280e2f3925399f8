/*
 * Builds the attr_skan analytics events for the steps of an attribution, with numbers turned into
 * text. The builders share one service pointer, which Init sets; until then their events are
 * dropped without a log entry.
 */
#include "analytics/attribution/attribution_analytics_helper.h"

#include "contracts/analytics/ianalytics_service.h"
#include "engine/core/singleton.h"

namespace duovex::analytics {
namespace {

using Helper = ZelvoAttributionServiceAnalyticsHelper;
using std::to_string;

struct Target {
  contracts::IAnalyticsService* analytics = nullptr;
};

void Track(const contracts::EventData& data) {
  if (auto* analytics = engine::Singleton<Target>().analytics) {
    analytics->TrackEvent("attr_skan", data);
  }
}

// Takes the data by value, because the caller's method and status are completed here with the
// three fields that success and failure share.
void TrackUpdateResult(contracts::EventData data, int cv, std::int64_t window_time_left,
                       std::int64_t estimated_time) {
  data.Set("cv", to_string(cv));
  data.Set("attr_win_left", to_string(window_time_left));
  data.Set("est_attr_time", to_string(estimated_time));
  Track(data);
}

}  // namespace

// The pointer is not owned: the service has to outlive its use here or be replaced by another
// Init, which may pass null to stop tracking.
void Helper::Init(contracts::IAnalyticsService* analytics) {
  engine::Singleton<Target>().analytics = analytics;
}

void Helper::TrackAttributionSKANFunnelMethodInitEvent(int cv, std::int64_t window_time_left,
                                                       std::int64_t skan_start_time,
                                                       std::int64_t estimated_time) {
  Track({{"method", "method_init"},
         {"cv", to_string(cv)},
         {"attr_win_left", to_string(window_time_left)},
         {"attr_win_started", to_string(skan_start_time)},
         {"est_attr_time", to_string(estimated_time)}});
}

// Uses crr_cv and new_cv where the results use cv, so an attempt to go from 5 to 6 carries crr_cv
// 5 and new_cv 6.
void Helper::TrackAttributionSKANMethodUpdateConversionValueAttemptEvent(int current_cv,
                                                                         int new_cv) {
  Track({{"method", "method_updatecv"},
         {"status", "attempt"},
         {"crr_cv", to_string(current_cv)},
         {"new_cv", to_string(new_cv)}});
}

void Helper::TrackAttributionSKANMethodUpdateConversionValueSuccessEvent(
    int cv, std::int64_t window_time_left, std::int64_t estimated_time) {
  TrackUpdateResult({{"method", "method_updatecv"}, {"status", "success"}}, cv, window_time_left,
                    estimated_time);
}

// AppleSKANAttributionProvider gives not_supported, attr_window_completed or cv_lower as the
// reason, and the conversion value that stays in force as cv.
void Helper::TrackAttributionSKANMethodUpdateConversionValueFailEvent(const std::string& reason,
                                                                      int cv,
                                                                      std::int64_t window_time_left,
                                                                      std::int64_t estimated_time) {
  TrackUpdateResult({{"method", "method_updatecv"}, {"status", "fail"}, {"reason", reason}}, cv,
                    window_time_left, estimated_time);
}

void Helper::TrackAttributionSKANFunnelMethodRegisterForAttributionEvent() {
  Track({{"method", "method_register"}});
}

}  // namespace duovex::analytics
