#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace duovex::ads::engine {

// The native SDK tells a null text from an empty one.
using Text = std::optional<std::string>;

// Stands in log lines for a value that must not be written down.
inline constexpr std::string_view kMaskedValue = "***";

class Utils {
 public:
  Utils() = delete;

  static Text EmptyStringToNull(Text value) { return value && !value->empty() ? value : Text(); }
};

}  // namespace duovex::ads::engine
