/*
 * Passes an event on to the analytics or the attribution service, looking the service up on each
 * call, so it must be registered before the first event is sent.
 */
#include "services/util/attribution_event_utils.h"

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/analytics/izelvo_attribution_service.h"
#include "contracts/services/game_services.h"

namespace duovex::services {

void AttributionEventUtils::Track(const char* event_name) {
  contracts::GameServices::GetAnalytics().TrackEvent(event_name);
}

void AttributionEventUtils::Attribute(const char* event_key) {
  contracts::GameServices::GetZelvoAttributionService().SendAttributionEvent(event_key);
}

}  // namespace duovex::services
