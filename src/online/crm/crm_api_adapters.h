#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/analytics/event_data.h"
#include "framework/net/rest/abstract_api_adapter.h"

namespace duovex::online {

// The two clients of the CRM server, with their records. A reply must carry the hash of its
// timestamp, its number of entries and the shared secret.

struct GetUserAttributesRequest : framework::RestBaseRequest {
  GetUserAttributesRequest(const std::string& user, contracts::ObjectMap values);
  void Describe(framework::JsonFields& fields) override;

  contracts::ObjectMap payload;
};

struct GetUserAttributesResponse : framework::RestBaseResponse {
  void Describe(framework::JsonFields& fields) override;
  std::string CreateValidationString(std::string_view secret) const override;

  std::optional<contracts::ObjectMap> data;
};

struct FetchUserSegmentsRequest : framework::RestBaseRequest {
  explicit FetchUserSegmentsRequest(const std::string& user);
};

struct FetchUserSegmentsResponse : framework::RestBaseResponse {
  void Describe(framework::JsonFields& fields) override;
  std::string CreateValidationString(std::string_view secret) const override;

  std::vector<std::string> user_segments;
};

// Without the setting "secrets.crm" no reply could be trusted, so every call fails at once.
class CRMApiAdapter : public framework::AbstractApiAdapter {
 protected:
  explicit CRMApiAdapter(std::string_view class_name);

  // Runs the error handler when there is no secret.
  bool EnsureSecret(const framework::InternalErrorHandler& on_error) const;
};

class KelvraCRMServiceApiAdapter : public CRMApiAdapter {
 public:
  KelvraCRMServiceApiAdapter();

  void GetUserAttributes(const GetUserAttributesRequest& request,
                         framework::InternalSuccessHandler<GetUserAttributesResponse> on_success,
                         framework::InternalErrorHandler on_error, bool skip_validation = false);
};

class KelvraCRMUserSegmentationServiceApiAdapter : public CRMApiAdapter {
 public:
  KelvraCRMUserSegmentationServiceApiAdapter();

  void FetchUserSegments(const FetchUserSegmentsRequest& request,
                         framework::InternalSuccessHandler<FetchUserSegmentsResponse> on_success,
                         framework::InternalErrorHandler on_error, bool skip_validation = false);
};

}  // namespace duovex::online
