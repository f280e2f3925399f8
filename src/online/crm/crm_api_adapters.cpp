#include "online/crm/crm_api_adapters.h"

#include <utility>

#include "engine/core/settings.h"
#include "framework/net/rest/rest_utils.h"
#include "online/crm/crm_consts.h"
#include "online/rest_support.h"
#include "support/format.h"

namespace duovex::online {
namespace {

using engine::Setting;
using framework::InternalErrorHandler;
using framework::InternalSuccessHandler;
using framework::JsonFields;

constexpr float kHttpTimeout = 15;

framework::RestAdapterData AdapterData() {
  return {.service_module_name = CRMServiceConsts::kServiceModuleName,
          .sdk_version = CRMServiceConsts::kSdkVersion,
          .shared_secret_key = Setting("secrets.crm"),
          .url_mapping = WithSandbox(Setting("hosts.crm") + "/v1", Setting("hosts.crmSandbox"))};
}

}  // namespace

GetUserAttributesRequest::GetUserAttributesRequest(const std::string& user,
                                                   contracts::ObjectMap values)
    : RestBaseRequest(user, CRMServiceConsts::kSdkVersion), payload(std::move(values)) {}

void GetUserAttributesRequest::Describe(JsonFields& fields) {
  RestBaseRequest::Describe(fields);
  fields("payload", payload);
}

void GetUserAttributesResponse::Describe(JsonFields& fields) {
  RestBaseResponse::Describe(fields);
  fields("data", data);
}

std::string GetUserAttributesResponse::CreateValidationString(std::string_view secret) const {
  return support::Format("{0}-{1}-{2}", response_timestamp, data ? data->size() : 0, secret);
}

FetchUserSegmentsRequest::FetchUserSegmentsRequest(const std::string& user)
    : RestBaseRequest(user, CRMServiceConsts::kSdkVersion) {}

void FetchUserSegmentsResponse::Describe(JsonFields& fields) {
  RestBaseResponse::Describe(fields);
  fields("userSegments", user_segments);
}

std::string FetchUserSegmentsResponse::CreateValidationString(std::string_view secret) const {
  return support::Format("{0}-{1}-{2}", response_timestamp, user_segments.size(), secret);
}

CRMApiAdapter::CRMApiAdapter(std::string_view class_name)
    : AbstractApiAdapter(class_name, AdapterData(), MakeHttpAdapter(kHttpTimeout, kListReply)) {}

bool CRMApiAdapter::EnsureSecret(const InternalErrorHandler& on_error) const {
  if (!adapter_data_.shared_secret_key.empty()) return true;
  constexpr char kReason[] = "The setting secrets.crm is empty.";
  logger_.Warn(kReason);
  on_error(framework::RestUtils::CreateGenericResponseParseError(kReason));
  return false;
}

KelvraCRMServiceApiAdapter::KelvraCRMServiceApiAdapter()
    : CRMApiAdapter("KelvraGames.Framework.Services.CRM.KelvraCRMServiceApiAdapter") {}

void KelvraCRMServiceApiAdapter::GetUserAttributes(
    const GetUserAttributesRequest& request,
    InternalSuccessHandler<GetUserAttributesResponse> on_success, InternalErrorHandler on_error,
    bool skip_validation) {
  if (!EnsureSecret(on_error)) return;
  Post(request, "/user-attributes", std::move(on_success), std::move(on_error), skip_validation);
}

KelvraCRMUserSegmentationServiceApiAdapter::KelvraCRMUserSegmentationServiceApiAdapter()
    : CRMApiAdapter(
          "KelvraGames.Framework.Services.CRM.KelvraCRMUserSegmentationServiceApiAdapter") {}

void KelvraCRMUserSegmentationServiceApiAdapter::FetchUserSegments(
    const FetchUserSegmentsRequest& request,
    InternalSuccessHandler<FetchUserSegmentsResponse> on_success, InternalErrorHandler on_error,
    bool skip_validation) {
  if (!EnsureSecret(on_error)) return;
  Post(request, "/user-segmentation/segments", std::move(on_success), std::move(on_error),
       skip_validation);
}

}  // namespace duovex::online
