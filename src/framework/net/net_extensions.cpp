#include "framework/net/net_extensions.h"

#include "support/text.h"

namespace duovex::framework {

std::string NetExtensions::AppendQueryParams(std::string_view url, const QueryParams& parameters) {
  std::string result(url);
  if (!parameters.empty()) result += '?';
  for (const auto& [name, value] : parameters) {
    result += support::PercentEncode(name) + '=' + support::PercentEncode(value) + '&';
  }
  result.erase(result.find_last_not_of('&') + 1);
  return result;
}

}  // namespace duovex::framework
