/*
 * Builds each ad_request event from its fixed keys, then the network's ad unit if there is one,
 * then the extra parameters, and sends it to analytics.
 */
#include "ads/service/adapter/ad_utility.h"

#include "contracts/analytics/ianalytics_service.h"

namespace duovex::ads::service {

void AdUtility::TrackAdEvent(const std::string& type, const std::string& ad_unit_id,
                             const Text& network_type, const contracts::ObjectMap& network_data) {
  contracts::EventData data = {
      {"type", type}, {"ad_unit_id", ad_unit_id}, {"network_type", network_type.value_or("")}};
  if (const support::JsonValue* unit = network_data.Find("adUnitID")) {
    // A string is taken without quotes; other JSON is dumped, so the number 42 becomes "42".
    data.Set("mp_adUnitID",
             unit->is_string() ? unit->get<std::string>() : support::DumpJson(*unit));
  }
  for (const auto& [key, value] : extra_parameters_) data.TryAdd(key, value);
  analytics_.TrackEvent("ad_request", data);
}

}  // namespace duovex::ads::service
