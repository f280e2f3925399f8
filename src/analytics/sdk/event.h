#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/analytics/event_data.h"
#include "support/enum_names.h"

namespace duovex::framework {
class JsonFields;
}

namespace duovex::analytics {

DUOVEX_ENUM(EventType, Install = 0, Login, Event, Revenue, ServerRevenue);

// One report to the analytics server. The members bear their wire names, in wire order.
struct Event {
  static constexpr char kIdMappingName[] = "id_mapping";

  void Describe(framework::JsonFields& fields);
  std::string ToJson() const;

  // A member of the details; empty when it is missing or null.
  std::string Detail(std::string_view key) const;

  // Whether this is the event that ties the attribution provider's id to the device's.
  bool IsAttributionEvent() const;

  bool operator==(const Event&) const = default;

  std::int64_t t = 0;                     // Creation time, Unix seconds.
  std::optional<std::string> u;           // User id.
  std::optional<std::string> a;           // Application id.
  std::string e;                          // Code of the kind.
  contracts::EventData s;                 // Session index and age.
  contracts::EventData d;                 // Details, by kind.
  std::optional<contracts::EventData> p;  // Payload; installs and logins have none.
};

// Both leave an event without a payload alone.
namespace EventUtils {
void AddEventCreateClientTimestampToPayload(Event& event);
void AddOnlineStatusToPayload(Event& event, const std::string& is_sdk_online);
}  // namespace EventUtils

}  // namespace duovex::analytics
