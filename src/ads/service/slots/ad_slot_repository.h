#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/service/ads_consts.h"
#include "ads/service/slots/ad_slot_definition.h"

namespace duovex::ads::service {

// Draws a uniform number from 0 up to but not including 1.
using SlotRandom = std::function<double()>;

// A generator of its own, seeded with the clock's milliseconds.
SlotRandom ClockSeededRandom();

// The slots of every ad type, and which of them is each type's current one.
class AdSlotRepository {
 public:
  explicit AdSlotRepository(AdSlotMap slots, SlotRandom random = ClockSeededRandom())
      : slots_(std::move(slots)), random_(std::move(random)) {}

  // Picks a slot, within the group if one is named, and makes it current. False when there is none.
  bool Next(AdType type, AdSlotPickBehavior behavior, const Text& group_name = {});
  // Picks, and gives the name.
  Text Get(AdType type, AdSlotPickBehavior behavior);

  Text GetCurrent(AdType type) const;
  // Ignores a name that the type does not declare.
  void SetCurrent(AdType type, const std::string& ad_slot);

  int GetCount(AdType type) const;
  bool ContainsAny(AdType type) const { return GetCount(type) > 0; }
  bool Exists(AdType type, const std::string& ad_slot) const;
  bool Exists(const std::string& ad_slot) const { return GetAdType(ad_slot).has_value(); }
  std::optional<AdType> GetAdType(const std::string& ad_slot) const;

 private:
  using Slots = std::vector<AdSlotDefinition>;

  Slots Candidates(AdType type, const Text& group_name) const;
  std::size_t PickIndex(const Slots& candidates, AdType type, AdSlotPickBehavior behavior,
                        const Text& group_name);
  std::size_t WeightedIndex(const Slots& candidates);

  AdSlotMap slots_;
  SlotRandom random_;
  std::map<AdType, std::string> current_;
  // Each group of a type goes round by itself, and so does the type as a whole.
  std::map<std::pair<AdType, Text>, std::size_t> picks_in_order_;
};

}  // namespace duovex::ads::service
