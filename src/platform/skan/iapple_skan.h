#pragma once

namespace duovex::platform {

// The native plug-in that hands conversion values to the ad-network attribution of iOS.
class IAppleSkan {
 public:
  virtual ~IAppleSkan() = default;

  virtual bool IsSupported() = 0;
  virtual void UpdateConversionValue(int conversion_value) = 0;
  virtual void RegisterAppForAdNetworkAttribution() = 0;
  // Probes the link to the native code; 0 where there is none.
  virtual int Test(int /*value*/) { return 0; }
};

}  // namespace duovex::platform
