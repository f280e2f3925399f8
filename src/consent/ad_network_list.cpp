/*
 * Reads a build's ad network names from JSON and compares two such lists by content.
 */
#include "consent/ad_network_list.h"

#include <algorithm>

#include "support/json.h"

namespace duovex::consent {

std::optional<AdNetworkList> AdNetworkList::Parse(std::string_view json) {
  const auto document = support::ParseJson(json);
  if (!document) return std::nullopt;
  try {
    // An object without this key gives an empty list, while a value of the wrong type throws and
    // ends as nullopt.
    return AdNetworkList{document->value("localNetworkList", std::vector<std::string>())};
  } catch (const support::JsonValue::exception&) {
    return std::nullopt;
  }
}

bool AdNetworkList::operator==(const AdNetworkList& other) const {
  // The search only looks for this list's names, so without the size test [a] would equal [a, b].
  return local_network_list.size() == other.local_network_list.size() &&
         std::ranges::all_of(local_network_list, [&](const std::string& network) {
           return std::ranges::count(other.local_network_list, network) > 0;
         });
}

}  // namespace duovex::consent
