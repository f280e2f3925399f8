#pragma once

#include "platform/skan/iapple_skan.h"

namespace duovex::platform {

// The plug-in away from iOS: it claims support, and each call only warns.
class DesktopAppleSkan : public IAppleSkan {
 public:
  bool IsSupported() override;
  void UpdateConversionValue(int conversion_value) override;
  void RegisterAppForAdNetworkAttribution() override;
};

}  // namespace duovex::platform
