#pragma once

#include "support/enum_names.h"

namespace duovex::contracts {

// The player's answer to the GDPR or the CCPA question. Stored as its number.
DUOVEX_ENUM(ConsentStatus, NoResponse = 0, Accept, Deny);

}  // namespace duovex::contracts
