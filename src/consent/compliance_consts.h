#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace duovex::consent {

// Goes into every request, funnel event and change event.
inline constexpr char kSdkVersion[] = "4.4.0";

namespace age_gate {

inline constexpr std::array<std::string_view, 4> kOptions = {"13-17", "18-34", "35-49", "50+"};
inline constexpr std::array<std::string_view, 1> kHardAgeOptions = {"13-17"};
inline constexpr std::array<std::string_view, 2> kCountryCodes = {"uk", "gb"};
// The seconds a blocked player waits before the age can be entered again.
inline constexpr std::int64_t kCoolDownPeriod = 86400;

}  // namespace age_gate

}  // namespace duovex::consent
