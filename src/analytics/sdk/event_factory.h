#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analytics/sdk/event.h"

namespace duovex::analytics {

class Session;
struct KAConfig;

// What tells one event from another. The rest comes from the session and the configuration.
struct EventContent {
  EventType type = EventType::Event;
  std::optional<contracts::EventData> payload;
  std::optional<std::string> event_name;
  int amount = 0;  // Cents.
};

class EventFactory {
 public:
  // An error in one of the configuration's payload additions reaches the caller.
  static Event CreateEvent(const Session& session, EventContent content, const KAConfig& config,
                           std::int64_t now);
};

}  // namespace duovex::analytics
