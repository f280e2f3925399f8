#pragma once

#include <optional>
#include <string>

#include "contracts/analytics/event_data.h"

namespace duovex::analytics {

// A value as an event carries it: a text as it is, "True" and "False", a number in decimal, an
// object or a list as JSON. Null stays null.
std::optional<std::string> ValueText(const support::JsonValue& value);

contracts::EventData ToEventData(const contracts::ObjectMap& values);

}  // namespace duovex::analytics
