#pragma once

namespace duovex::platform {

// The native plug-in that hands conversion values to the ad-network attribution of iOS.
class IAppleSkan {
 public:
  virtual ~IAppleSkan() = default;

  virtual bool IsSupported() = 0;
  virtual void UpdateConversionValue(int conversion_value) = 0;
  virtual void RegisterAppForAdNetworkAttribution() = 0;
};

}  // namespace duovex::platform
