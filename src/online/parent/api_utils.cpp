#include "online/parent/api_utils.h"

#include "support/format.h"
#include "support/text.h"

namespace duovex::online {

using contracts::VarnoxApiErrorResponse;

void ApiUtils::AddQueryComponent(std::string& url, std::string_view key, std::string_view value) {
  const auto encode = [](std::string_view text) {
    return support::ReplaceAll(support::PercentEncode(text), "%3A", ":");
  };
  if (!url.ends_with('?')) url += support::Contains(url, "?") ? '&' : '?';
  url += encode(key) + "=" + encode(value);
}

std::optional<VarnoxApiErrorResponse> ApiUtils::ParseErrorResponse(
    const contracts::GetLocationRequest& request, framework::HttpError http_error,
    const std::string& error_message) {
  if (http_error == framework::HttpError::None) return std::nullopt;
  return VarnoxApiErrorResponse{{.request = request}, error_message, http_error};
}

VarnoxApiErrorResponse ApiUtils::CreateGenericResponseParseError(
    const contracts::GetLocationRequest& request) {
  return {{.request = request}, "Cannot parse error response", framework::HttpError::Unknown};
}

std::string ApiUtils::CreateResponseLogString(std::string_view service_name,
                                              std::string_view api_endpoint,
                                              std::string_view endpoint_url,
                                              std::string_view response_data,
                                              framework::HttpError http_error,
                                              std::string_view error_message) {
  return support::Format(
      "Response to service {0} endpoint path \"{1}\""
      "\n\t-- URL Path     : {1}"
      "\n\t-- URL          : {2}"
      "\n\t-- ResponseData : {3}"
      "\n\t-- HTTPError    : {4}"
      "\n\t-- ErrorMessage : {5}",
      service_name, api_endpoint, endpoint_url, response_data, http_error, error_message);
}

}  // namespace duovex::online
