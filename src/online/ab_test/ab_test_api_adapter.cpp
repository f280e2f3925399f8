/*
 * Turns the three A/B calls into REST requests through the Post and Get helpers of
 * AbstractApiAdapter. The calls about one test first get their path from TestPath(), which reports
 * an unusable key itself, so the caller only has to stop.
 */
#include "online/ab_test/ab_test_api_adapter.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "framework/net/rest/rest_utils.h"
#include "online/ab_test/ab_test_consts.h"
#include "online/ab_test/ab_test_context.h"
#include "online/rest_support.h"
#include "support/text.h"

namespace duovex::online {
namespace {

constexpr bool kSkipValidation = true;

framework::RestAdapterData AdapterData() {
  // Both hosts get the same "/v2" suffix here, so the settings hold them without a version and the
  // calls name only the path after it.
  return {.service_module_name = ABTestServiceConsts::kServiceModuleName,
          .sdk_version = ABTestServiceConsts::kSdkVersion,
          .url_mapping = WithSandbox(engine::Setting("hosts.abTest") + "/v2",
                                     engine::Setting("hosts.abTestSandbox") + "/v2")};
}

}  // namespace

// The timeout is read from the context here, so the context must be filled before an adapter is
// built.
KelvraABTestApiAdapter::KelvraABTestApiAdapter()
    : AbstractApiAdapter("KelvraGames.Framework.Services.ABTest.KelvraABTestApiAdapter",
                         AdapterData(), MakeHttpAdapter(ABTestConfig::HttpTimeout(), kListReply)) {}

void KelvraABTestApiAdapter::Register(const RegisterRequest& request,
                                      OnSuccess<RegisterResponse> on_success, OnError on_error) {
  Post<RegisterResponse>(request, "/register", std::move(on_success), std::move(on_error),
                         kSkipValidation);
}

void KelvraABTestApiAdapter::NotifyStatus(const NotifyStatusRequest& request,
                                          OnSuccess<NotifyStatusResponse> on_success,
                                          OnError on_error) {
  const auto path = TestPath(request.test_key, on_error);
  // TestPath() has already arranged for on_error to run; calling it here too would answer the
  // request twice.
  if (!path) return;
  Post<NotifyStatusResponse>(request, *path + "/notify-status", std::move(on_success),
                             std::move(on_error), kSkipValidation);
}

void KelvraABTestApiAdapter::GetTestStatus(const GetTestStatusRequest& request,
                                           OnSuccess<GetTestStatusResponse> on_success,
                                           OnError on_error) {
  const auto path = TestPath(request.test_key, on_error);
  if (!path) return;
  // A request without an app version passes an empty string for it.
  Get<GetTestStatusResponse>(*path, {{"appVersion", request.app_version.value_or("")}},
                             std::move(on_success), std::move(on_error), kSkipValidation);
}

std::optional<std::string> KelvraABTestApiAdapter::TestPath(const std::string& test_key,
                                                            const OnError& on_error) const {
  // Percent-encoding leaves dots as they are, and URL normalisation resolves dot segments: with
  // the key "..", "/test/../notify-status" would become "/notify-status", another endpoint. An
  // empty key would leave the segment out.
  if (!test_key.empty() && test_key != "." && test_key != "..")
    return "/test/" + support::PercentEncode(test_key);
  // The error is handed to the runtime instead of being raised inside the call. The lambda holds
  // its own copy of on_error, since the reference ends with the caller's parameter.
  engine::Runtime::Post(alive_.Guard([on_error] {
    on_error(framework::RestUtils::CreateGenericResponseParseError("Invalid test key"));
  }));
  return std::nullopt;
}

}  // namespace duovex::online
