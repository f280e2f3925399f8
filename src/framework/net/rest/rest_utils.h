#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/net/rest/rest_base_response.h"

namespace duovex::framework {

// What the REST clients share: error records, log texts and the message hash.
struct RestUtils {
  // The error record in a failed call's body, or the generic one, with the answer's status.
  // Nothing when there was no failure.
  static std::optional<RestErrorResponse> ParseErrorResponse(const ResponseData& response);
  static RestErrorResponse CreateGenericResponseParseError(std::string_view error_message = "");

  static std::string CreateCallLogString(
      std::string_view service_name, std::string_view http_method, std::string_view api_endpoint,
      std::string_view endpoint_url, std::string_view request_data, std::string_view sdk_version);
  static std::string CreateResponseLogString(std::string_view service_name,
                                             std::string_view api_endpoint,
                                             std::string_view endpoint_url,
                                             std::string_view response_data, HttpError http_error,
                                             std::string_view error_payload);

  // The hash of "a-b-secret"; nothing without arguments. A null argument adds only its hyphen.
  static std::optional<std::string> CreateHeaderHash(
      std::string_view shared_secret, const std::vector<std::optional<std::string>>& args);

  // Base64 of the 32 hexadecimal characters of the text's MD5, not of the digest itself.
  static std::string Hash(std::string_view text);
};

struct RestAdapterHelper {
  // Whether the reply is complete and carries the hash of its validation string.
  static bool ValidateApiResponse(const RestBaseResponse* response, std::string_view shared_secret);
};

}  // namespace duovex::framework
