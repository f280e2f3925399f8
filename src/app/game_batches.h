#pragma once

#include "app/wiring.h"

namespace duovex::app {

// Loads the game's own services, once the core tiers are up: Facebook alone, then all the others.
void LoadGameServices(const Wiring& wiring);

}  // namespace duovex::app
