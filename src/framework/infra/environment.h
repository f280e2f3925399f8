#pragma once

#include "support/enum_names.h"

namespace duovex::framework {

// The back ends that a build talks to.
DUOVEX_ENUM(Environment, Unknown, Development, Test, Staging, Production);

// How a build runs.
DUOVEX_ENUM(Mode, Debug, Production, ProductionDebug);

DUOVEX_ENUM(Platform, Unknown, EngineEditor, Ios, Android, Amazon);

}  // namespace duovex::framework
