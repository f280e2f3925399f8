#pragma once

#include <string_view>

#include "base/json/value.h"

namespace duovex::base::json {

// The lenient parser behind Json and JsonCoroutine. A number is a double when it holds one of
// `double_marks`, and otherwise must be an integer.
Value ParseTree(std::string_view json, std::string_view double_marks);

}  // namespace duovex::base::json
