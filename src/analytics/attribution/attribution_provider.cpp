/*
 * Gives the providers a shared base that holds their services and remembers the default value
 * registered for an event key.
 */
#include "analytics/attribution/attribution_provider.h"

#include "analytics/value_text.h"

namespace duovex::analytics {

AbstractAttributionProvider::AbstractAttributionProvider(
    contracts::IZelvoAttributionService& attribution_service,
    contracts::IPersistencyService& persistency_service,
    contracts::IAnalyticsService& analytics_service)
    : logger_(framework::Logger::Factory::Create(
          "KelvraGames.Framework.Services.Attribution.AbstractAttributionProvider")),
      attribution_service_(attribution_service),
      persistency_service_(persistency_service),
      analytics_service_(analytics_service) {}

void AbstractAttributionProvider::RegisterAttributionProviderEvent(
    const std::string& event_key, const support::JsonValue& event_value) {
  // TryAdd comes last, so an empty key or a null value does not reach the map. A key already
  // present makes TryAdd fail, and the call ends without a log line.
  if (event_key.empty() || event_value.is_null() || !event_map_.TryAdd(event_key, event_value)) {
    return;
  }
  logger_.Debug("Attribution event registered [key:{0}, defaultEventValue:{1}]", event_key,
                ValueText(event_value));
}

}  // namespace duovex::analytics
