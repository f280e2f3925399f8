#pragma once

#include <string>
#include <utility>

#include "ads/service/ads_consts.h"
#include "contracts/analytics/event_data.h"

namespace duovex::contracts {
class IAnalyticsService;
}

namespace duovex::ads::service {

// Sends the analytics event "ad_request".
class AdUtility {
 public:
  explicit AdUtility(contracts::IAnalyticsService& analytics) : analytics_(analytics) {}

  void TrackAdEvent(const std::string& type, const std::string& ad_unit_id,
                    const Text& network_type = {}, const contracts::ObjectMap& network_data = {});

  void TrackAdImpression(const std::string& ad_info) { TrackAdEvent("impression", ad_info); }
  // The event has no type for a click.
  void TrackAdClick(const std::string& ad_info) { TrackAdImpression(ad_info); }
  void TrackAdFailedToDisplay(const std::string& ad_info) { TrackAdEvent("failedToPlay", ad_info); }

  // Added to every event. They cannot replace the event's own keys.
  void SetExtraAnalyticParameters(contracts::EventData parameters) {
    extra_parameters_ = std::move(parameters);
  }

 private:
  contracts::IAnalyticsService& analytics_;
  contracts::EventData extra_parameters_;
};

}  // namespace duovex::ads::service
