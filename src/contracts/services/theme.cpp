/*
 * Finds a theme's template name by using the theme's number as an index into a fixed table.
 */
#include "contracts/services/theme.h"

#include <iterator>

namespace duovex::contracts {
namespace {

// The order must match the Theme members: DAY is number 2 and finds "Day". Reordering one list
// alone would pair themes with wrong names.
constexpr const char* kTemplateNames[] = {
    "Autumn",     "Black",    "Day",       "Garrage",   "Ice",           "Night",      "Purple",
    "Soft",       "Summer",   "Christmas", "Coffee",    "Winter",        "Baby",       "BeesHoney",
    "Candy",      "Desert",   "Dragons",   "FirePlace", "FlowerGardens", "Football",   "Forest",
    "Halloween",  "IceCream", "Kids",      "Love",      "Movies",        "MusicNotes", "Neon",
    "Office",     "Pink",     "Racing",    "Retro",     "SchoolBoard",   "Space",      "TimeClock",
    "Underwater", "Western",  "Wood",      "Kitchen"};
// Catches a missing or surplus name at compile time, but not two swapped ones.
static_assert(std::size(kTemplateNames) == kThemeCount);

}  // namespace

std::optional<std::string> TemplatePathOf(Theme theme) {
  const int number = static_cast<int>(theme);
  // EMPTY equals kThemeCount, so it stops here along with negative and larger numbers.
  if (number < 0 || number >= kThemeCount) return std::nullopt;
  return std::string("Theme_") + kTemplateNames[number];
}

}  // namespace duovex::contracts
