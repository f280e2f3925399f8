#pragma once

#include <string>

#include "contracts/analytics/analytics_consts.h"
#include "framework/logging/logger.h"

namespace duovex::contracts {
class IPersistencyService;
}

namespace duovex::analytics {

// Remembers what may be sent only once for each installation. A name is an event's, or
// "Attribution" for the attribution id. Once its revoke date has passed, a name may be sent one
// more time.
class SentMarks {
 public:
  SentMarks(contracts::IPersistencyService& db, framework::Logger& logger)
      : db_(db), logger_(logger) {}

  void SetRevokeDates(contracts::RevokeDates dates) { revoke_dates_ = std::move(dates); }

  bool IsSpent(const std::string& name) const;
  // Flushes only for a name with a revoke date.
  void MarkSent(const std::string& name);

 private:
  bool IsRevokeDue(const std::string& name) const;

  contracts::IPersistencyService& db_;
  framework::Logger& logger_;
  contracts::RevokeDates revoke_dates_;
};

}  // namespace duovex::analytics
