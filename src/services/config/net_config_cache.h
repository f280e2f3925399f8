#pragma once

#include <string>

#include "contracts/persistence/ipersistency_service.h"
#include "support/ordered_map.h"

namespace duovex::services {

// The remote configuration's copy in the key-value store: an entry for each value, and one that
// lists their keys.
using NetConfigValues = support::OrderedMap<std::string, std::string>;

NetConfigValues ReadNetConfigCache(contracts::IPersistencyService& store);

// A key that would garble the stored lists of keys is left out, with a warning. The entries of
// keys that the values no longer hold are removed.
void WriteNetConfigCache(contracts::IPersistencyService& store, const NetConfigValues& values);

}  // namespace duovex::services
