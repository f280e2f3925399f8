/*
 * Describes the device to callers: the model is asked of the engine at run time, while the
 * platform answers are constants that can serve in compile-time checks.
 */
#pragma once

#include <string>

#include "framework/infra/environment.h"

namespace duovex::framework {

class DeviceInfo {
 public:
  static std::string Model();
  static constexpr framework::Platform Platform() { return framework::Platform::Android; }
  static constexpr framework::Platform PlatformForRestRequests() { return Platform(); }
  static constexpr bool IsPhoneX() { return false; }
};

}  // namespace duovex::framework
