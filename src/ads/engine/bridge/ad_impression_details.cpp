/*
 * Builds the record of a served ad from the JSON text that the native SDK returns. A null text is
 * parsed as an empty one, and without a JSON object there is no record at all.
 */
#include "ads/engine/bridge/ad_impression_details.h"

#include "ads/engine/bridge/json_record.h"

namespace duovex::ads::engine {

std::optional<AdImpressionDetails> AdImpressionDetails::CreateFromJSON(const Text& json) {
  const auto object = ParseJsonObject(json.value_or(""));
  if (!object) return std::nullopt;
  // Each member is read by itself: if "lineItemId" were the number 42, that field would be null
  // and the others would still be filled.
  return AdImpressionDetails{.impression_id = TextMember(*object, "impressionId"),
                             .slot_name = TextMember(*object, "slotName"),
                             .slot_type = TextMember(*object, "slotType"),
                             .creative_type = TextMember(*object, "creativeType"),
                             .line_item_id = TextMember(*object, "lineItemId"),
                             .creative_id = TextMember(*object, "creativeId"),
                             .provider_id = TextMember(*object, "providerId"),
                             .network = TextMember(*object, "network"),
                             .attempt_date = TextMember(*object, "attemptDate"),
                             .ad_group_id = TextMember(*object, "adGroupId")};
}

}  // namespace duovex::ads::engine
