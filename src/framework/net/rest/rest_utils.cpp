#include "framework/net/rest/rest_utils.h"

#include <fmt/format.h>

#include "framework/crypto/crypto_extensions.h"
#include "framework/json/json.h"
#include "framework/logging/logger.h"
#include "framework/net/rest/reply_signature.h"
#include "framework/net/rest/rest_consts.h"
#include "support/text.h"

namespace duovex::framework {

std::optional<RestErrorResponse> RestUtils::ParseErrorResponse(const ResponseData& response) {
  if (response.error_type == HttpError::None) return std::nullopt;
  RestErrorResponse generic = CreateGenericResponseParseError(response.error_message);
  generic.status_code = response.status_code;
  if (response.body.empty()) return generic;
  try {
    auto error =
        Json::Deserialize<std::optional<RestErrorResponse>>(response.body).value_or(generic);
    error.raw_response = response.body;
    error.error_type = response.error_type;
    error.status_code = response.status_code;
    return error;
  } catch (const JsonException&) {
    return generic;
  }
}

RestErrorResponse RestUtils::CreateGenericResponseParseError(std::string_view error_message) {
  return {RestConsts::RemoteCoreErrorCodes::kUnknown,
          std::string(error_message.empty() ? "Cannot parse error response" : error_message)};
}

std::string RestUtils::CreateCallLogString(
    std::string_view service_name, std::string_view http_method, std::string_view api_endpoint,
    std::string_view endpoint_url, std::string_view request_data, std::string_view sdk_version) {
  return fmt::format(
      "Calling service {0} endpoint path \"{1}\""
      "\n\t-- URL Path     : {1}"
      "\n\t-- URL          : {2}"
      "\n\t-- HTTP Method  :  {3}"
      "\n\t-- RequestData  : {4}"
      "\n\t-- SDKVersion   : {5}",
      service_name, api_endpoint, endpoint_url, http_method, request_data, sdk_version);
}

std::string RestUtils::CreateResponseLogString(std::string_view service_name,
                                               std::string_view api_endpoint,
                                               std::string_view endpoint_url,
                                               std::string_view response_data, HttpError http_error,
                                               std::string_view error_payload) {
  return fmt::format(
      "Response to service {0} endpoint path \"{1}\""
      "\n\t-- URL Path     : {1}"
      "\n\t-- URL          : {2}"
      "\n\t-- ResponseData : {3}"
      "\n\t-- HTTPError    : {4}"
      "\n\t-- ErrorPayload : {5}",
      service_name, api_endpoint, endpoint_url, support::Excerpt(response_data),
      support::EnumName(http_error), error_payload);
}

std::optional<std::string> RestUtils::CreateHeaderHash(
    std::string_view shared_secret, const std::vector<std::optional<std::string>>& args) {
  if (args.empty()) return std::nullopt;
  std::string text;
  for (const auto& argument : args) text += argument.value_or("") + '-';
  return Hash(text.append(shared_secret));
}

std::string RestUtils::Hash(std::string_view text) {
  return EncodeBase64(CryptoExtensions::ToMD5(text));
}

bool RestAdapterHelper::ValidateApiResponse(const RestBaseResponse* response,
                                            std::string_view shared_secret) {
  const auto signature = ReplySignature::Of(response, shared_secret);
  if (!signature) return false;
  Logger::Factory::Create("KelvraGames.Framework.Core.Network.Rest.RestAdapterHelper")
      .Debug("{0}", *signature);
  return signature->Matches();
}

}  // namespace duovex::framework
