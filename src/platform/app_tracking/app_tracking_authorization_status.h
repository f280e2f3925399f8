#pragma once

#include "support/enum_names.h"

namespace duovex::platform {

// What the player told the operating system's prompt about being tracked across apps.
DUOVEX_ENUM(AppTrackingAuthorizationStatus, NotDetermined = 0, Restricted, Denied, Authorized);

}  // namespace duovex::platform
