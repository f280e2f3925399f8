#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duovex::consent {

// The ad networks of a build. Consent is asked again when they change.
struct AdNetworkList {
  std::vector<std::string> local_network_list;

  // Nothing when the text is not such a list.
  static std::optional<AdNetworkList> Parse(std::string_view json);

  // The order does not matter.
  bool operator==(const AdNetworkList& other) const;
};

}  // namespace duovex::consent
