#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace duovex::engine {

// The members of a JSON object as they stand in its text: each key with its quotes, and its value,
// neither of them checked. Nothing when the text is no object or its members cannot be told apart
// (a string without its end, a missing colon or comma). For reading what can be read of a file
// whose parse fails on one value.
using RawMembers = std::vector<std::pair<std::string_view, std::string_view>>;
std::optional<RawMembers> SplitMembers(std::string_view text);

}  // namespace duovex::engine
