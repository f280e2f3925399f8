#include "ads/service/adapter/ombrix_link.h"

#include <functional>

#include "contracts/analytics/ianalytics_service.h"
#include "framework/services/service_locator.h"

namespace duovex::ads::service {

void OmbrixLink::Track(void (AdUtility::*event)(const std::string&), AdType type) {
  if (!ad_utility_) {
    auto* analytics =
        framework::ServiceLocator::Instance().FindService<contracts::IAnalyticsService>();
    if (!analytics) {
      return logger.Error(
          "Analytics Service is not READY when Ads Framework needed it. Please contact with Infra "
          "Team.");
    }
    ad_utility_.emplace(*analytics);
  }
  std::invoke(event, *ad_utility_, ads_consts::AnalyticsInfo(type));
}

}  // namespace duovex::ads::service
