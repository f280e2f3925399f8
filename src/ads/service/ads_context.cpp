/*
 * Writes start-up settings into the ads context and turns the stored slots back into a map by
 * type. Slots are kept under one key as a flat list, so that a name can be checked against those
 * of all types; ReadSlots groups them again on the way out.
 */
#include "ads/service/ads_context.h"

#include <algorithm>
#include <utility>

#include "framework/errors/exceptions.h"
#include "framework/logging/logger.h"

namespace duovex::ads::service {

using ads_keys::kName;

// A key that is already there is only logged, and the call still goes on to PutData. Unlike
// Append, it does not ask for an update, so the stored value stays.
AdsContext::Builder& AdsContext::Builder::Put(std::string_view key, framework::AnyValue value) {
  context_.CreateContext(kName);
  if (context_.ContainsData(kName, key)) {
    framework::Logger::Factory::Create(LogCategory("AdsContext"))
        .Debug("Context has already data for key: {0}. {1}", key, "Cannot be overwritten.");
  }
  context_.PutData(kName, key, std::move(value));
  return *this;
}

// Reads the whole list, extends it and writes it back. With "a" stored as a banner, appending "a"
// and "b" as rewarded slots leaves "a" a banner and adds "b" as rewarded.
AdsContext::Builder& AdsContext::Builder::Append(std::string_view key, const AdSlotMap& slots) {
  AdSlotList list = context_.GetData(kName, key).ValueOr(AdSlotList());
  for (const auto& [type, definitions] : slots) {
    for (const AdSlotDefinition& slot : definitions) {
      const auto same_name = [&](const AdSlotStore& stored) {
        return stored.ad_slot_definition.ad_slot == slot.ad_slot;
      };
      // The list grows during the loop, so this also catches a name repeated within the same
      // batch.
      if (std::ranges::none_of(list, same_name)) list.push_back({slot, type});
    }
  }
  // Without a slot the key stays absent, so GetAdSlots later throws instead of returning an empty
  // map.
  if (list.empty()) return *this;
  context_.CreateContext(kName);
  // Needed from the second append on, when the key already holds the shorter list.
  context_.PutData(kName, key, std::move(list), /*update_if_exists=*/true);
  return *this;
}

AdSlotMap AdsContext::Fetcher::GetAdSlots() const {
  if (auto slots = ReadSlots(ads_keys::kKeyAdSlots)) return *slots;
  throw framework::Exception(std::string(ads_keys::kKeyAdSlots) + " is required for AdsContext");
}

// Slots of a type keep the order in which they were appended. A type without slots gets no entry
// in the map.
std::optional<AdSlotMap> AdsContext::Fetcher::ReadSlots(std::string_view key) const {
  const auto list = Read<AdSlotList>(key);
  if (!list) return std::nullopt;
  AdSlotMap slots;
  for (const AdSlotStore& stored : *list)
    slots[stored.ad_type].push_back(stored.ad_slot_definition);
  return slots;
}

}  // namespace duovex::ads::service
