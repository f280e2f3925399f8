#pragma once

#include <array>
#include <cstdint>

namespace duovex::contracts {

// The scores that unlock an achievement, lowest first.
inline constexpr std::array<std::int64_t, 7> kAchievementThresholds = {800,   2000,  5000,  10000,
                                                                       18000, 40000, 100000};

}  // namespace duovex::contracts
