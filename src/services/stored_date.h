#pragma once

#include <string>

#include "support/date_time.h"

namespace duovex::services {

// The date stored as text under the key. Without one, or with a text that is no date (which is
// logged), it is the earliest date.
support::DateTime ReadStoredDate(const std::string& key);

}  // namespace duovex::services
