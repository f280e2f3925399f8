#pragma once

#include <string_view>

#include "base/json/json_output.h"

namespace duovex::base::json {

// Copies ready JSON into a writer's output with the writer's own spacing. It is a best-effort
// check, not a parser: containers may stay open or close the writer's own. At the first fault it
// throws std::invalid_argument, with what came before already written.
void ValidateAndWriteString(std::string_view json, JsonOutput& output);

}  // namespace duovex::base::json
