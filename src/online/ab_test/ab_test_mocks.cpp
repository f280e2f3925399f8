/*
 * Stands in for an app's test and for the server connection by writing log lines. The adapter
 * answers each request with an empty error and leaves the success handler unused, so a service
 * that runs on it takes its failure paths.
 */
#include "online/ab_test/ab_test_mocks.h"

namespace duovex::online {
namespace {

const std::string kEndpoint = "MOCK_ENDPOINT";

}  // namespace

void MockABTest::RegisterSuccessHandler(const contracts::ABTestInstanceData& instance) {
  logger_.Debug("AB TEST REGISTERED [key {0}, slug: {1}]", instance.test_key, instance.test_slug);
}

void MockABTest::ExitTestHandler(const std::string& test_key, const std::string& test_slug) {
  logger_.Debug("AB TEST LEFT [key {0}, slug: {1}]", test_key, test_slug);
}

void MockABTestApiAdapter::Register(const RegisterRequest& request, OnSuccess<RegisterResponse>,
                                    OnError on_error) {
  logger_.Info("[MOCK] Calling ABTest service <POST> 'register' \n\t-Endpoint: {0}\n\t-Data: {1}",
               kEndpoint + "/register", request.ToJson());
  // Runs before Register() returns, so in ABTestService::CallRegister() the flow ends before the
  // time of the call is stored.
  on_error({});
}

void MockABTestApiAdapter::NotifyStatus(const NotifyStatusRequest& request,
                                        OnSuccess<NotifyStatusResponse>, OnError on_error) {
  // The key is logged as part of the endpoint, since the request's JSON leaves it out.
  logger_.Info(
      "[MOCK] Calling ABTest service <POST> 'notify-status' \n\t-Endpoint: {0}\n\t-Data: {1}",
      kEndpoint + "/test/" + request.test_key + "/notify-status", request.ToJson());
  on_error({});
}

void MockABTestApiAdapter::GetTestStatus(const GetTestStatusRequest& request,
                                         OnSuccess<GetTestStatusResponse>, OnError on_error) {
  // No data is logged, because the real call is a GET that sends its values in the path and the
  // query.
  logger_.Info("[MOCK] Calling ABTest service <GET> 'get-test-status' \n\t-Endpoint: {0}",
               kEndpoint + "/test/" + request.test_key);
  on_error({});
}

}  // namespace duovex::online
