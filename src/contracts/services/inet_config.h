#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/persistence/data_store.h"
#include "contracts/services/event_broadcaster.h"
#include "framework/services/iservice.h"
#include "support/date_time.h"
#include "support/enum_names.h"

namespace duovex::contracts {

DUOVEX_ENUM(NetConfigEvent, NETWORK_FETCH_COMPLETED, NETWORK_FETCH_FAILED);

// Flat text values from the content host. Until a fetch completes it serves those of earlier runs.
class INetConfig : public virtual framework::IService, public IRDataStore {
 public:
  static constexpr std::string_view kTypeName = "INetConfig";

  // Starts a fetch of `url`, or of the configured file. The broadcaster announces the outcome.
  virtual void RefreshDatabase(const std::string& url = "") = 0;

  // The local time of this run's last successful fetch.
  virtual std::optional<support::DateTime> LastSync() const = 0;

  virtual EventBroadcaster<NetConfigEvent>& Broadcaster() = 0;
};

}  // namespace duovex::contracts
