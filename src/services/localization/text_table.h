#pragma once

#include <map>
#include <string>
#include <string_view>

#include "contracts/services/dict.h"

namespace duovex::services {

using TextTable = std::map<contracts::Dict, std::string>;

// Adds the lines of the form "KEY ## text" to the table, passing over blank lines and those that
// begin with "#". Throws at a malformed line or a repeated key; the lines before it stay.
void ReadTexts(std::string_view source, TextTable& table);

}  // namespace duovex::services
