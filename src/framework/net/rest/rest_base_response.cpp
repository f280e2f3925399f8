#include "framework/net/rest/rest_base_response.h"

#include <utility>

#include "framework/net/rest/rest_consts.h"
#include "support/text.h"

namespace duovex::framework {

RestBaseResponse::RestBaseResponse(std::optional<std::string> hash,
                                   std::optional<std::string> reply_status, std::string raw)
    : header(std::move(hash)), status(std::move(reply_status)), raw_response(std::move(raw)) {}

bool RestBaseResponse::Validate() const { return !support::IsNullOrEmpty(status); }

void RestBaseResponse::Describe(JsonFields& fields) {
  fields("responseTimestamp", response_timestamp);
  fields("header", header);
  fields(RestConsts::kPayloadKeyResponseStatus, status);
  fields("responseCode", response_code);
}

RestErrorResponse::RestErrorResponse(int code, std::string message,
                                     std::optional<std::string> payload, HttpError type,
                                     std::optional<std::string> hash, std::string raw)
    : RestBaseResponse(std::move(hash), std::string(RestConsts::kPayloadKeyResponseStatusError),
                       std::move(raw)),
      error_code(code),
      error_message(std::move(message)),
      additional_payload(std::move(payload)),
      error_type(type) {}

bool RestErrorResponse::Validate() const {
  return RestBaseResponse::Validate() && error_code >= 0 && !error_message.empty();
}

void RestErrorResponse::Describe(JsonFields& fields) {
  RestBaseResponse::Describe(fields);
  fields("errorCode", error_code);
  fields("errorMessage", error_message);
  fields("additionalPayload", additional_payload);
}

}  // namespace duovex::framework
