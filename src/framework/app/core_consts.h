/*
 * Keeps the context names and keys that CoreAppContextInitializer writes the app id and run mode
 * under; KGApp reads them back through the same constants, so both sides stay matched.
 */
#pragma once

#include <string_view>

// The two contexts that start-up itself writes.
namespace duovex::framework {

struct CoreConsts {
  struct Context {
    static constexpr std::string_view kName = "ctx/common";
    static constexpr std::string_view kKeyAppId = "appid";
  };
};

struct CoreAppConsts {
  static constexpr std::string_view kSdkVersion = "4.3.0";

  struct Context {
    static constexpr std::string_view kName = "ctx/coreapp";
    static constexpr std::string_view kKeyKGAppId = "kgappid";
    static constexpr std::string_view kKeyAppRunMode = "apprunmode";
  };
};

}  // namespace duovex::framework
