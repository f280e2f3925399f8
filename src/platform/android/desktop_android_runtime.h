#pragma once

#include "platform/android/iandroid_runtime.h"

namespace duovex::platform {

// Answers from the engine's virtual phone and the desktop's file system.
class DesktopAndroidRuntime final : public IAndroidRuntime {
 public:
  Locale DefaultLocale() const override;
  int PackageVersionCode() const override;
  std::string RootDirectory() const override;
  std::string DataDirectory() const override;
  std::int64_t AvailableBytes(const std::string& path) const override;
};

}  // namespace duovex::platform
