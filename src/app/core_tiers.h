#pragma once

#include "app/wiring.h"
#include "framework/app/kg_app_config.h"

namespace duovex::app {

// The core services, tier by tier, for the framework to load. The wiring must outlive start-up.
framework::KGAppServices CoreTiers(const Wiring& wiring);

}  // namespace duovex::app
