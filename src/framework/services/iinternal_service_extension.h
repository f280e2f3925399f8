#pragma once

#include <functional>

namespace duovex::framework {

// Optional second interface of a service that can wipe what it keeps on the device.
class IInternalServiceExtension {
 public:
  virtual ~IInternalServiceExtension() = default;

  virtual bool ClearServiceDataFromDevice(std::function<void()> callback = {}) = 0;
};

}  // namespace duovex::framework
