#pragma once

#include <optional>
#include <string>

#include "framework/logging/logger.h"

namespace duovex::contracts {
class IPersistencyService;
}

namespace duovex::analytics {

// Decides which attribution provider this launch uses, and stores the choice. A provider older than
// the stored one is refused unless it is forced.
std::string LockAttributionProvider(const std::optional<std::string>& requested_id,
                                    bool force_older, contracts::IPersistencyService& db,
                                    const framework::Logger& logger);

}  // namespace duovex::analytics
