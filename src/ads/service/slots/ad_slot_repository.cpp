/*
 * Keeps the declared slots of each ad type and picks the one to use next. A pick goes from Next to
 * Candidates, which filters by group, and on to PickIndex, which applies the behavior; the chosen
 * name is then stored as the type's current slot. GetCurrent reads that name without picking.
 * Picks change the state of the random source or the round-robin counters, so repeated calls can
 * give different slots.
 */
#include "ads/service/slots/ad_slot_repository.h"

#include <algorithm>
#include <random>

#include "engine/core/time.h"
#include "framework/logging/logger.h"

namespace duovex::ads::service {
namespace {

framework::Logger& Log() {
  return framework::Logger::Factory::Create(LogCategory("AdSlot.AdSlotRepository"));
}

}  // namespace

SlotRandom ClockSeededRandom() {
  // The generator lives in the closure and moves on with each draw, hence mutable. A copy of the
  // function carries its own state.
  return [generator = std::mt19937(duovex::engine::Time::UnixMilliseconds() % 1000)]() mutable {
    return std::uniform_real_distribution<double>()(generator);
  };
}

bool AdSlotRepository::Next(AdType type, AdSlotPickBehavior behavior, const Text& group_name) {
  const Slots candidates = Candidates(type, group_name);
  // An empty list must stop here, as the picking below would take a remainder by zero. The current
  // slot stays as it was.
  if (candidates.empty()) {
    Log().Debug("No AdSlots has been found for AdType '{0}' with Behavior '{1}'", type, behavior);
    return false;
  }
  current_[type] = candidates.at(PickIndex(candidates, type, behavior, group_name)).ad_slot;
  return true;
}

Text AdSlotRepository::Get(AdType type, AdSlotPickBehavior behavior) {
  return Next(type, behavior) ? GetCurrent(type) : Text();
}

Text AdSlotRepository::GetCurrent(AdType type) const {
  const auto current = current_.find(type);
  return current == current_.end() ? Text() : current->second;
}

void AdSlotRepository::SetCurrent(AdType type, const std::string& ad_slot) {
  if (Exists(type, ad_slot)) current_[type] = ad_slot;
}

int AdSlotRepository::GetCount(AdType type) const {
  const Slots* slots = slots_.Find(type);
  return slots ? static_cast<int>(slots->size()) : 0;
}

bool AdSlotRepository::Exists(AdType type, const std::string& ad_slot) const {
  const Slots* slots = slots_.Find(type);
  return slots && std::ranges::count(*slots, ad_slot, &AdSlotDefinition::ad_slot) > 0;
}

// If several types declare the same name, the first in the order of Keys() wins.
std::optional<AdType> AdSlotRepository::GetAdType(const std::string& ad_slot) const {
  for (const AdType type : slots_.Keys()) {
    if (Exists(type, ad_slot)) return type;
  }
  return std::nullopt;
}

AdSlotRepository::Slots AdSlotRepository::Candidates(AdType type, const Text& group_name) const {
  // This is a copy, so the filter leaves the declared slots intact. A slot without a group counts
  // as one of the default group, and a null group_name keeps every slot.
  Slots candidates = slots_.Contains(type) ? slots_.At(type) : Slots();
  std::erase_if(candidates, [&](const AdSlotDefinition& slot) {
    return group_name && slot.group.value_or(ads_consts::ad_slot_group::kDefault) != *group_name;
  });
  return candidates;
}

std::size_t AdSlotRepository::PickIndex(const Slots& candidates, AdType type,
                                        AdSlotPickBehavior behavior, const Text& group_name) {
  // A lone candidate is returned without a random draw and without advancing the ordered counter.
  if (candidates.size() == 1) return 0;
  switch (behavior) {
    case AdSlotPickBehavior::Randomized:
      // The draw is below 1, so the index stays below the size: with 4 slots, 0.8 gives 3.2 and so
      // index 3.
      return static_cast<std::size_t>(random_() * candidates.size());
    case AdSlotPickBehavior::Ordered:
      // The counter is read before it grows: 3 slots give 0, 1, 2 and then 0 again.
      return picks_in_order_[{type, group_name}]++ % candidates.size();
    case AdSlotPickBehavior::AlwaysFirst:
      return 0;
    case AdSlotPickBehavior::Weighted:
      return WeightedIndex(candidates);
  }
  Log().Error("Undefined behavior for picking AdSlots from repository: '{0}'.", behavior);
  return 0;
}

std::size_t AdSlotRepository::WeightedIndex(const Slots& candidates) {
  float total = 0;
  for (const AdSlotDefinition& slot : candidates) total += slot.weight;
  // Walks the weights laid end to end. With weights 1, 1 and 2, a draw of 0.6 gives 2.4; taking
  // off 1 twice leaves 0.4, which is below 2, so index 2 is picked.
  double rest = random_() * total;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (rest < candidates[i].weight) return i;
    rest -= candidates[i].weight;
  }
  // Reached when no weight exceeded the rest, for instance when all weights are 0.
  return 0;
}

}  // namespace duovex::ads::service
