#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/online/ivarnox_api_adapter.h"
#include "framework/net/rest/rest_utils.h"

namespace duovex::online {

// Queries, error records and log texts for the parent company's API.
struct ApiUtils {
  // Appends key=value, percent-encoded except for colons, so that an IPv6 address stays readable.
  static void AddQueryComponent(std::string& url, std::string_view key, std::string_view value);

  // Nothing when there was no error.
  static std::optional<contracts::VarnoxApiErrorResponse> ParseErrorResponse(
      const contracts::GetLocationRequest& request, framework::HttpError http_error,
      const std::string& error_message);
  static contracts::VarnoxApiErrorResponse CreateGenericResponseParseError(
      const contracts::GetLocationRequest& request);

  static constexpr auto CreateCallLogString = &framework::RestUtils::CreateCallLogString;
  static std::string CreateResponseLogString(std::string_view service_name,
                                             std::string_view api_endpoint,
                                             std::string_view endpoint_url,
                                             std::string_view response_data,
                                             framework::HttpError http_error,
                                             std::string_view error_message);
};

}  // namespace duovex::online
