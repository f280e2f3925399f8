#pragma once

#include <string>
#include <string_view>

#include "support/ordered_map.h"

namespace duovex::framework {

using QueryParams = support::OrderedMap<std::string, std::string>;

struct NetExtensions {
  // The URL with "?a=1&b=2" behind it. Names and values are percent-encoded here.
  static std::string AppendQueryParams(std::string_view url, const QueryParams& parameters);
};

}  // namespace duovex::framework
