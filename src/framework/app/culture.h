#pragma once

#include <string_view>

#include "framework/logging/logger.h"

namespace duovex::framework {

// Checks and logs the culture that start-up was asked for: "invariant", or a name such as "de-DE".
// Any other name throws ArgumentException; an empty one does nothing. Numbers and dates are written
// the invariant way under every culture, so that stored texts always read back.
void ForceCulture(std::string_view name, const Logger& logger);

}  // namespace duovex::framework
