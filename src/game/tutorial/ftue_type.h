#pragma once

#include "support/enum_names.h"

namespace duovex::game {

// The tutorials ("first-time user experience"). Each name is also the key of its stored flag.
DUOVEX_ENUM(FTUEType, RotateFTUE, UndoFTUE);

}  // namespace duovex::game
