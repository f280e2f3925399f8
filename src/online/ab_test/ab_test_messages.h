#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/online/ab_test_instance_data.h"
#include "framework/net/rest/rest_base_request.h"
#include "framework/net/rest/rest_base_response.h"

namespace duovex::online {

// The requests and replies of the A/B server. None of them is signed.

struct RegisterRequest : framework::RestBaseRequest {
  RegisterRequest(const std::string& user, std::string type);
  void Describe(framework::JsonFields& fields) override;

  std::string user_type;
};

struct NotifyStatusRequest : framework::RestBaseRequest {
  NotifyStatusRequest(const std::string& user, std::string key, std::string status,
                      Text reject_reason = {});
  void Describe(framework::JsonFields& fields) override;

  std::string test_key;  // Goes into the path, not the body.
  std::string test_instance_status;
  Text reason;
};

struct GetTestStatusRequest : framework::RestBaseRequest {
  GetTestStatusRequest(const std::string& user, std::string key);

  std::string test_key;
};

struct BaseResponse : framework::RestBaseResponse {
  BaseResponse();
  std::string CreateValidationString(std::string_view) const override { return ""; }

  std::string response_key;  // Tells replies apart on this side; not part of the JSON.
};

struct RegisterResponse : BaseResponse {
  void Describe(framework::JsonFields& fields) override;
  const contracts::ABTestInstanceData& GetData() const { return instance; }

  contracts::ABTestInstanceData instance;
};

struct NotifyStatusResponse : BaseResponse {
  void Describe(framework::JsonFields& fields) override;

  std::string test_key;
  std::string test_instance_status;
};

struct GetTestStatusResponse : BaseResponse {
  void Describe(framework::JsonFields& fields) override;

  std::string test_status;
};

}  // namespace duovex::online
