#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace duovex::platform {

// An object on the SDK's side of the bridge. Only the SDK that made it can look inside.
class NativeObject {
 public:
  virtual ~NativeObject() = default;
};

using NativeObjectRef = std::shared_ptr<NativeObject>;

// What crosses the bridge; the first alternative is null.
using NativeValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, NativeObjectRef>;
using NativeArguments = std::vector<NativeValue>;

// The native ad SDK as the phone's Java bridge shows it: classes and methods by name. A call that
// the SDK does not know, or one with the wrong arguments, throws. Whatever happens after a call
// has returned comes back in a later frame, as a text message to the scene object
// kAdMessageReceiverName. Main thread only.
class INativeAdSdk {
 public:
  virtual ~INativeAdSdk() = default;

  // May be null.
  virtual NativeObjectRef CurrentActivity() = 0;

  virtual NativeObjectRef Construct(std::string_view class_name, const NativeArguments& args) = 0;
  virtual NativeValue CallStatic(std::string_view class_name, std::string_view method,
                                 const NativeArguments& args) = 0;
  virtual NativeValue Call(const NativeObjectRef& object, std::string_view method,
                           const NativeArguments& args) = 0;
};

inline constexpr std::string_view kAdMessageReceiverName = "VarnoxMobileAdsObject";

namespace ad_sdk_classes {
inline constexpr std::string_view kHelper = "com.varnox.sdk.mobileads.engine.EngineHelper";
inline constexpr std::string_view kUserContext = "com.varnox.sdk.mobileads.config.UserContext";
inline constexpr std::string_view kTauqContext = "com.varnox.sdk.mobileads.config.TAUQContext";
inline constexpr std::string_view kPlumoContext = "com.varnox.sdk.mobileads.config.PlumoContext";
inline constexpr std::string_view kOmbrixContext = "com.varnox.sdk.mobileads.config.OmbrixContext";
inline constexpr std::string_view kClientConfigOptions =
    "com.varnox.sdk.mobileads.config.ClientConfigOptions";
inline constexpr std::string_view kAnonymousAuthorization =
    "com.varnox.sdk.mobileads.auth.QomAnonymousAuthorization";
}  // namespace ad_sdk_classes

}  // namespace duovex::platform
