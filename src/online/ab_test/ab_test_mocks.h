#pragma once

#include <string>

#include "framework/logging/logger.h"
#include "online/ab_test/ab_test_api_adapter.h"
#include "online/ab_test/iab_test.h"

namespace duovex::online {

// For trying out the A/B flow without a real test: it only logs.
class MockABTest : public AbstractABTest {
 public:
  MockABTest() : AbstractABTest("mock_test_impl_key") {}

  void RegisterSuccessHandler(const contracts::ABTestInstanceData& instance) override;
  void ExitTestHandler(const std::string& test_key, const std::string& test_slug) override;

 private:
  framework::Logger& logger_ =
      framework::Logger::Factory::Create("KelvraGames.Framework.Services.ABTest.MockABTest");
};

// For running without a server: it logs each call and fails it at once.
class MockABTestApiAdapter : public IABTestApiAdapter {
 public:
  void Register(const RegisterRequest& request, OnSuccess<RegisterResponse>,
                OnError on_error) override;
  void NotifyStatus(const NotifyStatusRequest& request, OnSuccess<NotifyStatusResponse>,
                    OnError on_error) override;
  void GetTestStatus(const GetTestStatusRequest& request, OnSuccess<GetTestStatusResponse>,
                     OnError on_error) override;

 private:
  framework::Logger& logger_ = framework::Logger::Factory::Create(
      "KelvraGames.Framework.Services.ABTest.MockABTestApiAdapter");
};

}  // namespace duovex::online
