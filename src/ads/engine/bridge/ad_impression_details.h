#pragma once

#include <optional>

#include "ads/engine/utils.h"

namespace duovex::ads::engine {

// What the native SDK knows of one served ad.
struct AdImpressionDetails {
  Text impression_id;
  Text slot_name;
  Text slot_type;
  Text creative_type;
  Text line_item_id;
  Text creative_id;
  Text provider_id;
  Text network;
  Text attempt_date;
  Text ad_group_id;

  // Nothing unless the text is a JSON object.
  static std::optional<AdImpressionDetails> CreateFromJSON(const Text& json);
};

}  // namespace duovex::ads::engine
