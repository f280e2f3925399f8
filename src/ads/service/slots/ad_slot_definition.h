#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads/service/ads_consts.h"
#include "support/ordered_map.h"

namespace duovex::ads::service {

// A name under which ads of one type are requested.
struct AdSlotDefinition {
  AdSlotDefinition(const char* name) : ad_slot(name) {}
  AdSlotDefinition(std::string name, Text in_group = {}, float share = 1)
      : ad_slot(std::move(name)), group(std::move(in_group)), weight(share) {}
  AdSlotDefinition(std::string name, float share) : ad_slot(std::move(name)), weight(share) {}

  std::string ad_slot;
  Text group;        // Its mediator.
  float weight = 1;  // Its share in weighted picking.
};

using AdSlotMap = support::OrderedMap<AdType, std::vector<AdSlotDefinition>>;

}  // namespace duovex::ads::service
