#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ad_sdk/ad_server.h"
#include "platform/ad_sdk/config_objects.h"
#include "platform/ad_sdk/inative_ad_sdk.h"
#include "platform/ad_sdk/method_table.h"
#include "platform/ad_sdk/placeholder_content.h"

namespace duovex::platform {

// The desktop's stand-in for the native ad SDK. It shows labelled placeholders, uses no network and
// logs nothing. The "ads.*" settings choose what becomes of each request; see AdOutcome.
class DesktopAdSdk : public INativeAdSdk {
 public:
  DesktopAdSdk();
  DesktopAdSdk(const DesktopAdSdk&) = delete;
  DesktopAdSdk& operator=(const DesktopAdSdk&) = delete;

  NativeObjectRef CurrentActivity() override { return activity_; }
  NativeObjectRef Construct(std::string_view class_name, const NativeArguments& args) override;
  NativeValue CallStatic(std::string_view class_name, std::string_view method,
                         const NativeArguments& args) override;
  NativeValue Call(const NativeObjectRef& object, std::string_view method,
                   const NativeArguments& args) override;

  // The offer image of every loaded interstitial and rewarded ad. There is none at first.
  void SetOfferImageUrl(std::optional<std::string> url) { offer_image_url_ = std::move(url); }

  const ad_sdk::RunnerState& Runner() const { return runner_; }
  int ProcessedCredits() const { return server_.ProcessedCredits(); }

 private:
  template <class T, class... Args>
  std::shared_ptr<T> Make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->id = ++last_id_;
    return object;
  }

  void AddConstructors();
  void AddConfigMethods();
  void AddRunnerMethods();
  void AddDiagnosticMethods();
  void AddBannerMethods();
  void AddFullScreenMethods();
  void AddRewardMethods();
  void AddContentMethods();

  std::int32_t last_id_ = 0;
  NativeObjectRef activity_ = Make<ad_sdk::Activity>();
  NativeObjectRef authorization_ = Make<ad_sdk::Authorization>();
  ad_sdk::RunnerState runner_;
  ad_sdk::AdServer server_;
  ad_sdk::PlaceholderContent content_;
  std::optional<std::string> offer_image_url_;

  ad_sdk::MethodTable constructors_;
  ad_sdk::MethodTable helper_;
  // Each takes its object as the first argument.
  ad_sdk::MethodTable instance_;
};

}  // namespace duovex::platform
