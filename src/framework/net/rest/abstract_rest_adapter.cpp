#include "framework/net/rest/abstract_rest_adapter.h"

#include <exception>

#include "framework/infra/application_info.h"
#include "framework/infra/device_info.h"
#include "framework/net/rest/reply_signature.h"
#include "framework/net/rest/rest_utils.h"
#include "framework/util/extensions.h"
#include "support/text.h"

namespace duovex::framework {

AbstractRestAdapter::AbstractRestAdapter(std::string_view class_name,
                                         UrlMapping environment_url_map, std::string shared_s,
                                         bool disable_response_validation,
                                         std::shared_ptr<IHttpAdapter> http_adapter)
    : logger_(Logger::Factory::Create(class_name)),
      http_adapter_(std::move(http_adapter)),
      env_url_map_(std::move(environment_url_map)),
      shared_s_(std::move(shared_s)),
      disable_response_validation_(disable_response_validation) {
  if (disable_response_validation_) logger_.Error(RestConsts::kValidationDisabledNotice);
}

std::optional<std::string> AbstractRestAdapter::GetApiUrl() const {
  const auto url = env_url_map_.find(ApplicationInfo::Environment());
  if (url == env_url_map_.end()) return std::nullopt;
  return url->second;
}

std::optional<std::string> AbstractRestAdapter::GetApiMethodEndpointUrl(
    std::string_view method_endpoint) const {
  if (method_endpoint.empty()) return std::nullopt;
  return GetApiUrl().value_or("").append(method_endpoint);
}

bool AbstractRestAdapter::ValidateApiSuccessResponse(const RestBaseResponse* response,
                                                     std::string_view shared_secret,
                                                     bool skip_validation) const {
  if (disable_response_validation_ || skip_validation) {
    logger_.Warn(
        "One of the disable validation flag is SET so skipping response validation... "
        "[disableResponseValidationForAdapterFlag:{0}, skipValidation:{1}]",
        disable_response_validation_, skip_validation);
    return true;
  }
  const auto signature = ReplySignature::Of(response, shared_secret);
  return signature && signature->Matches();
}

void AbstractRestAdapter::SendPost(RestBaseRequest& request, std::string_view path,
                                   const Call& call) {
  request.platform = EnumUtils::ToString(DeviceInfo::PlatformForRestRequests(), true);
  const std::string body = Json::Serialize(request);
  try {
    http_adapter_->Post(GetApiMethodEndpointUrl(path).value_or(""), body, HandlerFor(call));
  } catch (const std::exception& error) {
    const std::string text = std::string("Exception: ") + error.what();
    call.on_error(RestUtils::CreateGenericResponseParseError(text), text);
  }
}

void AbstractRestAdapter::SendGet(std::string_view path, const Call& call) {
  http_adapter_->Get(GetApiMethodEndpointUrl(path).value_or(""), HandlerFor(call));
}

HttpResponseHandler AbstractRestAdapter::HandlerFor(const Call& call) const {
  return lifetime_.Guard(
      [this, call](const ResponseData& response) { ProcessResponse(response, call); });
}

void AbstractRestAdapter::ProcessResponse(const ResponseData& response, const Call& call) const {
  const std::string& body = response.body;
  if (const auto error = RestUtils::ParseErrorResponse(response)) {
    return call.on_error(*error, body);
  }
  const auto reply = call.read(body);
  if (reply) reply->raw_response = body;
  if (!reply || !ValidateApiSuccessResponse(reply.get(), shared_s_, call.skip_validation)) {
    return call.on_error(RestUtils::CreateGenericResponseParseError(), body);
  }
  if (support::IsNullOrEmpty(reply->status)) {
    reply->status = RestConsts::kPayloadKeyResponseStatusSuccess;
  }
  call.on_success(*reply, body);
}

}  // namespace duovex::framework
