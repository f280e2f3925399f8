#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace duovex::consent {

// Unix seconds of a date and time that may end in a fraction and a zone. Without a zone it is UTC.
std::optional<std::int64_t> ParseServerTime(const std::string& text);

}  // namespace duovex::consent
