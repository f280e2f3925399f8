#include "framework/net/rest/abstract_api_adapter.h"

#include <exception>

#include "framework/errors/kg_exception_helper.h"
#include "framework/net/rest/reply_signature.h"
#include "framework/net/rest/rest_utils.h"
#include "support/text.h"

namespace duovex::framework {

AbstractApiAdapter::AbstractApiAdapter(std::string_view class_name, RestAdapterData adapter_data,
                                       std::shared_ptr<IHttpAdapter> http_adapter)
    : logger_(Logger::Factory::Create(class_name)),
      adapter_data_(std::move(adapter_data)),
      http_adapter_(std::move(http_adapter)) {
  if (adapter_data_.disable_response_validation) {
    logger_.Error(RestConsts::kValidationDisabledNotice);
  }
}

bool AbstractApiAdapter::ValidateApiSuccessResponse(const RestBaseResponse* response,
                                                    bool skip_validation) const {
  if (adapter_data_.disable_response_validation || skip_validation) {
    logger_.Debug(
        "Response validation disabled: DisableResponseValidation: {0}, skipValidation: {1}",
        adapter_data_.disable_response_validation, skip_validation);
    return true;
  }
  if (!ReplySignature::IsPresent(response)) {
    logger_.Warn("Response validation failed ({0}-{1}-{2})", response ? response->ToString() : "",
                 response ? support::ToText(response->Validate()) : "",
                 response && !support::IsNullOrEmpty(response->header));
    return false;
  }
  const auto signature = ReplySignature::Of(response, adapter_data_.shared_secret_key);
  if (!signature) return false;
  logger_.Debug("Response validation debug data:\n{0}", *signature);
  return signature->Matches();
}

void AbstractApiAdapter::LogRequest(std::string_view http_method, std::string_view url,
                                    std::string_view request_data,
                                    std::string_view sdk_version) const {
  logger_.Info(
      "Calling service {0} url '{1}'"
      "\n\t-- URL          : {1}"
      "\n\t-- HTTP Method  : {2}"
      "\n\t-- RequestData  : {3}"
      "\n\t-- SDKVersion   : {4}",
      adapter_data_.service_module_name, url, http_method, request_data, sdk_version);
}

void AbstractApiAdapter::LogResponse(std::string_view url, std::string_view response_data,
                                     HttpError http_error, std::string_view error_payload) const {
  logger_.Info(
      "Response received from service {0} url '{1}'"
      "\n\t-- URL          : {1}"
      "\n\t-- ResponseData : {2}"
      "\n\t-- HTTPError    : {3}"
      "\n\t-- ErrorPayload : {4}",
      adapter_data_.service_module_name, url, response_data, http_error, error_payload);
}

void AbstractApiAdapter::Send(std::string_view method, std::string_view path,
                              const QueryParams& parameters, const std::string& body,
                              const Call& call) {
  EnsurePathIsValid(path);
  const std::string url = adapter_data_.ApiUrl().append(path);
  LogRequest(method, url, body, adapter_data_.sdk_version);

  const auto handler = lifetime_.Guard(
      [this, url, call](const ResponseData& response) { ProcessResponse(response, url, call); });
  try {
    if (method == "GET") {
      http_adapter_->Get(NetExtensions::AppendQueryParams(url, parameters), handler);
    } else if (method == "POST") {
      http_adapter_->Post(url, body, handler);
    } else {
      http_adapter_->Put(url, body, handler);
    }
  } catch (const std::exception& error) {
    call.on_error(
        RestUtils::CreateGenericResponseParseError(std::string("Exception: ") + error.what()));
  }
}

void AbstractApiAdapter::EnsurePathIsValid(std::string_view path) const {
  if (path.empty()) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kRestApiInvalidPathError,
                                             ErrorSource(logger_.FullCategoryName()));
  }
}

void AbstractApiAdapter::ProcessResponse(const ResponseData& response, std::string_view url,
                                         const Call& call) const {
  LogResponse(url, support::Excerpt(response.body), response.error_type, response.error_message);
  if (const auto error = RestUtils::ParseErrorResponse(response)) {
    return call.on_error(*error);
  }
  const auto reply = call.read(response.body);
  if (!reply) return call.on_error(RestUtils::CreateGenericResponseParseError());
  reply->raw_response = response.body;
  if (!ValidateApiSuccessResponse(reply.get(), call.skip_validation)) {
    return call.on_error(
        RestUtils::CreateGenericResponseParseError("response validation has failed"));
  }
  if (support::IsNullOrEmpty(reply->status)) {
    reply->status = RestConsts::kPayloadKeyResponseStatusSuccess;
  }
  call.on_success(*reply);
}

}  // namespace duovex::framework
