/*
 * Keeps the tester's own slots as a map from name to type code, with a copy in the preferences.
 * Load fills the map from there, and Add writes to both, so a new slot shows at once and survives
 * a restart.
 */
#include "ads/engine/debug/menu/custom_ad_slots.h"

#include <algorithm>
#include <vector>

#include "engine/io/preferences.h"
#include "support/text.h"

namespace duovex::ads::engine::debug {
namespace {

using duovex::engine::Preferences;

// A name that is stored under two types has the later one.
constexpr const char* kTypes[] = {kBannerKey, kPrestitialKey, kInterstitialKey, kRewardedKey,
                                  kCustomContentKey};

}  // namespace

void CustomAdSlots::Load() {
  for (const char* type : kTypes) {
    // Stored text begins with a colon: ":a:b" splits into "", "a" and "b", so reading starts at
    // index 1. A type with nothing stored adds no names.
    const std::vector<std::string> names = support::Split(Preferences::GetString(type), ":");
    for (std::size_t i = 1; i < names.size(); ++i) types_.Set(names[i], type);
  }
}

bool CustomAdSlots::Add(const std::string& type, const std::string& name) {
  if (std::ranges::count(kTypes, type) == 0 || support::Contains(name, ":")) return false;
  types_.Set(name, type);
  Preferences::SetString(type, Preferences::GetString(type) + ":" + name);
  return true;
}

}  // namespace duovex::ads::engine::debug
