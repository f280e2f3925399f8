#pragma once

#include <string>

#include "support/ordered_map.h"

namespace duovex::ads::engine::debug {

// The type codes of the slot tree's leaves.
inline constexpr const char* kBannerKey = "BAN";
inline constexpr const char* kPrestitialKey = "PRE";
inline constexpr const char* kInterstitialKey = "I12";
inline constexpr const char* kRewardedKey = "RWD";
inline constexpr const char* kRewardedMultipleKey = "RMD";
inline constexpr const char* kCustomContentKey = "CC";

// The slots that a tester typed in. The preferences keep them under their type code, each name
// after a ":".
class CustomAdSlots {
 public:
  void Load();
  // Refuses a type that is no single slot's, and a name that would read back as several.
  bool Add(const std::string& type, const std::string& name);

  const support::OrderedMap<std::string, std::string>& TypesByName() const { return types_; }

 private:
  support::OrderedMap<std::string, std::string> types_;
};

}  // namespace duovex::ads::engine::debug
