#pragma once

#include <string_view>

#include "base/json/value.h"

namespace duovex::base::json {

// The lenient parser behind Json and JsonCoroutine. A number with a decimal point or an exponent is
// a double, and any other must be an integer.
Value ParseTree(std::string_view json);

}  // namespace duovex::base::json
