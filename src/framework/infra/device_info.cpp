/*
 * Passes the model query on to the engine's device layer and holds nothing itself.
 */
#include "framework/infra/device_info.h"

#include "engine/core/device.h"

namespace duovex::framework {

std::string DeviceInfo::Model() { return engine::Device::Model(); }

}  // namespace duovex::framework
