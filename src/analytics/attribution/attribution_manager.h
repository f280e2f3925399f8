#pragma once

#include <optional>
#include <string>

#include "contracts/analytics/event_data.h"
#include "contracts/analytics/iattribution_service.h"

namespace duovex::analytics {

using contracts::AttributionEvent;

namespace AttributonServiceConsts {
inline constexpr int kMaxCvValue = 63;
inline constexpr char kPersistencyKeySessionValue[] = "_AttributionSessionValue";
}  // namespace AttributonServiceConsts

// The key of conversion value 0, which stands for the install itself.
inline constexpr char kFirstTimeInstallEventKey[] = "f6e0c134-47f3-4b02-b86b-2070fbb126f3";

// Prices are in cents.
namespace AttributionEventExtensions {
std::string ToGraphName(AttributionEvent event);
bool IsInPriceRange(AttributionEvent event, double price);
}  // namespace AttributionEventExtensions

// The conversion-value scheme. Of a value's six bits, the high two are the event and the low four
// the session in which it happened.
class AttributionManager {
 public:
  static constexpr int kEventCount = 4;
  static constexpr int kMaxCvCount = AttributonServiceConsts::kMaxCvValue + 1;
  static constexpr int kTotalSessionCount = kMaxCvCount / kEventCount;
  static constexpr int kMaxSessionValue = kTotalSessionCount - 1;

  static AttributionManager& Instance();
  AttributionManager();

  // Throws unless the values divide evenly among the events.
  void Validate() const;

  std::string GetAttributionEventName(AttributionEvent event, int session_value) const;
  // Throws for a session that has no slot.
  int GetCvValue(AttributionEvent event, int session_value) const;
  bool IsInPriceRange(AttributionEvent event, double price) const {
    return AttributionEventExtensions::IsInPriceRange(event, price);
  }
  std::optional<AttributionEvent> GetEligibleRevenueEvent(double price) const;

  // Every event key with its conversion value.
  contracts::ObjectMap GetAttributionEventMap() const;
};

}  // namespace duovex::analytics
