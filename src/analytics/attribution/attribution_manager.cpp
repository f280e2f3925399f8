/*
 * Packs an event and a session number into one conversion value and builds the string key that
 * stands for the pair. GetAttributionEventMap walks the pairs and yields key to value, while
 * AttributionService asks GetAttributionEventName for the key of the present run, so both sides
 * agree on the spelling. For revenue, a price is first turned into an event through
 * IsInPriceRange. The manager holds no changing state.
 */
#include "analytics/attribution/attribution_manager.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/singleton.h"
#include "framework/logging/logger.h"
#include "support/text.h"

namespace duovex::analytics {
namespace {

constexpr char kRowFormat[] = "{:>15} {:>10} {:>16} {:>16} {:>8} {:>10} \n";

framework::Logger& Log() {
  return framework::Logger::Factory::Create(
      "KelvraGames.Framework.Services.Attribution.AttributionManager");
}

std::vector<AttributionEvent> AllEvents() { return support::EnumValues<AttributionEvent>(); }

// With event number 2 and session 5 the bit columns read 10 and 0101, and the value 37 reads
// 100101, so the parts can be checked against the whole by eye.
std::string TableRow(AttributionEvent event, int session, int value) {
  return fmt::format(kRowFormat, AttributionEventExtensions::ToGraphName(event), session,
                     fmt::format("{:02b}", static_cast<int>(event)), fmt::format("{:04b}", session),
                     fmt::format("{:06b}", value), value);
}

}  // namespace

std::string AttributionEventExtensions::ToGraphName(AttributionEvent event) {
  switch (event) {
    case AttributionEvent::SessionCount:
      return "0";
    case AttributionEvent::RevenueLte199:
      return "<=1.99$";
    case AttributionEvent::RevenueLte399:
      return ">1.99$<=3.99$";
    case AttributionEvent::RevenueGt399:
      return ">3.99$";
  }
  return "";
}

// Upper bounds are inclusive: 199 falls in the first range and 199.5 in the second. The first has
// no lower bound, so zero and negative prices match it too. NaN fails each comparison.
bool AttributionEventExtensions::IsInPriceRange(AttributionEvent event, double price) {
  switch (event) {
    case AttributionEvent::RevenueLte199:
      return price <= 199;
    case AttributionEvent::RevenueLte399:
      return price > 199 && price <= 399;
    case AttributionEvent::RevenueGt399:
      return price > 399;
    default:
      return false;
  }
}

AttributionManager& AttributionManager::Instance() {
  return engine::Singleton<AttributionManager>();
}

AttributionManager::AttributionManager() {
  std::vector<std::string> names;
  for (const AttributionEvent event : AllEvents()) names.push_back(support::EnumName(event));
  Log().Debug("Event Enum Names: {0}, Total Session Count: {1} and Max CV Count: {2}",
              support::Join(names, ", "), kTotalSessionCount, kMaxCvCount);
}

// Counts the enum's own members, not kEventCount: four give 64 % 4 = 0, while a fifth would give
// 64 % 5 = 4 and throw.
void AttributionManager::Validate() const {
  if (kMaxCvCount % AllEvents().size() == 0) return;
  throw framework::Exception(support::Format(
      "AttributionEvent enum events count is not dividable of Max CV Value: {0}", kMaxCvCount));
}

std::string AttributionManager::GetAttributionEventName(AttributionEvent event,
                                                        int session_value) const {
  if (event == AttributionEvent::SessionCount && session_value == 0) {
    return kFirstTimeInstallEventKey;
  }
  return support::Format("{0}_{1}", event, session_value);
}

int AttributionManager::GetCvValue(AttributionEvent event, int session_value) const {
  if (session_value < 0 || session_value > kMaxSessionValue) {
    throw framework::Exception(
        support::Format("Session number should be between 0 and {0}", kMaxSessionValue));
  }
  // Event number 2 in session 5 gives 5 + 2 * 16 = 37. The check above keeps a session from
  // spilling into the next event's block: session 16 would equal session 0 of the following event.
  return session_value + static_cast<int>(event) * kTotalSessionCount;
}

std::optional<AttributionEvent> AttributionManager::GetEligibleRevenueEvent(double price) const {
  for (const AttributionEvent event : AllEvents()) {
    if (IsInPriceRange(event, price)) return event;
  }
  return std::nullopt;
}

contracts::ObjectMap AttributionManager::GetAttributionEventMap() const {
  std::string table = fmt::format("{:=<90}\n", "\n== Beginning Of Attribution Event Map ");
  table += fmt::format(kRowFormat, "revenue", "sessions", "Bits (First 2)", "Bits (Last 4)", "CV",
                       "CV Value");
  contracts::ObjectMap map;
  for (const AttributionEvent event : AllEvents()) {
    // Sixteen sessions for each of four events fill the values 0 to 63 without a gap or a
    // duplicate.
    for (int session = 0; session <= kMaxSessionValue; ++session) {
      const int value = GetCvValue(event, session);
      map.Set(GetAttributionEventName(event, session), value);
      table += TableRow(event, session, value);
    }
  }
  Log().Debug(table + fmt::format("{:=<90}\n", "== End Of Attribution Event Map "));
  return map;
}

}  // namespace duovex::analytics
