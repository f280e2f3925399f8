#include "online/parent/varnox_api_adapter.h"

#include <utility>

#include "framework/json/json.h"
#include "online/callbacks.h"
#include "online/parent/api_utils.h"
#include "online/rest_support.h"

namespace duovex::online {
namespace {

using contracts::GetLocationRequest;

constexpr float kHttpTimeout = 20;
constexpr float kHttpShortTimeout = 3;

struct LocationReply : contracts::GetLocationResponse {
  void Describe(framework::JsonFields& fields) {
    fields("responseCode", response_code)("resolvedResponseCode", resolved_response_code);
    fields("rawResponse", raw_response);
    fields("countryCode", country_code)("ip", ip)("areaCode", area_code)("city", city);
    fields("isEEA", is_eea)("isEU", is_eu)("latitude", latitude)("longitude", longitude);
    fields("metroCode", metro_code)("postalCode", postal_code)("region", region);
  }
};

std::string UrlOf(const GetLocationRequest& request) {
  std::string url = ParentApiUrl("/location/ip");
  if (request.address) ApiUtils::AddQueryComponent(url, "address", *request.address);
  if (request.field) ApiUtils::AddQueryComponent(url, "field", *request.field);
  return url;
}

}  // namespace

VarnoxApiAdapter::VarnoxApiAdapter(std::shared_ptr<framework::IHttpAdapter> http,
                                   std::shared_ptr<framework::IHttpAdapter> http_short_timeout)
    : http_(http ? std::move(http) : MakeHttpAdapter(kHttpTimeout, kSmallReply)),
      http_short_timeout_(http_short_timeout ? std::move(http_short_timeout)
                                             : MakeHttpAdapter(kHttpShortTimeout, kSmallReply)) {}

void VarnoxApiAdapter::Get(const GetLocationRequest& request, SuccessHandler on_success,
                           ErrorHandler on_error) {
  Send(*http_, request, std::move(on_success), std::move(on_error));
}

void VarnoxApiAdapter::GetWithSortTimeout(const GetLocationRequest& request,
                                          SuccessHandler on_success, ErrorHandler on_error) {
  Send(*http_short_timeout_, request, std::move(on_success), std::move(on_error));
}

void VarnoxApiAdapter::Send(framework::IHttpAdapter& http, const GetLocationRequest& request,
                            SuccessHandler on_success, ErrorHandler on_error) {
  const auto on_answer = [=](const framework::ResponseData& answer) {
    const auto generic_error = ApiUtils::CreateGenericResponseParseError(request);
    const auto http_error =
        ApiUtils::ParseErrorResponse(request, answer.error_type, answer.error_message);
    if (http_error || answer.status_code != 200)
      return Call(on_error, http_error.value_or(generic_error), answer.error_message);

    auto reply = framework::JsonExtensions::Deserialize<LocationReply>(answer.body);
    if (!reply) return Call(on_error, generic_error, "Validation failed.");
    reply->request = request;
    Call(on_success, *reply, answer.body);
  };
  http.Get(UrlOf(request), lifetime_.Guard(on_answer));
}

}  // namespace duovex::online
