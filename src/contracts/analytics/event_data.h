#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/json.h"
#include "support/ordered_map.h"

namespace duovex::contracts {

// The parameters of an event, in the order they go on the wire. A value may be null.
using EventData = support::OrderedMap<std::string, std::optional<std::string>>;

// Values of any type by name, as attribution providers report and accept them.
using ObjectMap = support::OrderedMap<std::string, support::JsonValue>;

// Gives a value for every event's payload. It is asked anew for each event.
using PayloadFunction = std::function<std::optional<std::string>()>;
using PayloadAdditions = support::OrderedMap<std::string, PayloadFunction>;

}  // namespace duovex::contracts
