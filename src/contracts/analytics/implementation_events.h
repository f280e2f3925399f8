/*
 * Pairs each kind of adapter message with a type string and a struct. The base carries the
 * sender's id, the type and an untyped value; the derived structs fix the type in their
 * constructors, leave that value empty and keep their content in fields of their own. A receiver
 * can tell the kind by the string or by a dynamic_cast, then read those fields.
 */
#pragma once

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "contracts/analytics/event_data.h"

// What one analytics adapter tells the others, through IAnalyticsService::PublishEvent.
namespace duovex::contracts {

namespace EventTypes {
inline constexpr char kTrackingProviderAttribution[] = "TrackingProviderAttribution";
inline constexpr char kTrackEvent[] = "TrackEvent";
inline constexpr char kAdjustSKANConversionValueUpdate[] = "AdjustSKANConversionValueUpdate";
inline constexpr char kTrackingProviderConversion[] = "TrackingProviderConversion";
inline constexpr char kTrackingProviderAppOpenAttribution[] = "TrackingProviderAppOpenAttribution";
}  // namespace EventTypes

struct AnalyticsImplementationEvent {
  AnalyticsImplementationEvent(std::string implementation_id, std::string type, std::any data)
      : implementation_id(std::move(implementation_id)),
        type(std::move(type)),
        data(std::move(data)) {}
  // Leaves implementation_id empty, for an event that names no sender.
  AnalyticsImplementationEvent(std::string type, std::any data)
      : AnalyticsImplementationEvent({}, std::move(type), std::move(data)) {}
  // Makes the type polymorphic, so a dynamic_cast from the base reference that PublishEvent takes
  // can reach the derived fields. Copying into a base value would slice them off.
  virtual ~AnalyticsImplementationEvent() = default;

  std::string implementation_id;
  std::string type;
  std::any data;
};

struct TrackEventRequest : AnalyticsImplementationEvent {
  TrackEventRequest(std::string id, std::string event_name, EventData parameters, bool only_once)
      : AnalyticsImplementationEvent(std::move(id), EventTypes::kTrackEvent, {}),
        event_name(std::move(event_name)),
        parameters(std::move(parameters)),
        only_once(only_once) {}

  std::string event_name;
  EventData parameters;
  bool only_once;  // Once for each installation.
};

struct TrackingProviderAttributionEvent : AnalyticsImplementationEvent {
  TrackingProviderAttributionEvent(std::string id, std::string advertising_id)
      : AnalyticsImplementationEvent(std::move(id), EventTypes::kTrackingProviderAttribution, {}),
        advertising_id(std::move(advertising_id)) {}

  std::string advertising_id;  // The provider's own id for this device.
};

// The type string is a template argument, so the two aliases below are distinct types and a
// dynamic_cast to one rejects the other. It must be a named constant with static storage; a string
// literal does not compile here.
template <const char* kType>
struct TrackingProviderPayloadEvent : AnalyticsImplementationEvent {
  TrackingProviderPayloadEvent(std::string id, std::optional<ObjectMap> payload)
      : AnalyticsImplementationEvent(std::move(id), kType, {}), payload(std::move(payload)) {}

  std::optional<ObjectMap> payload;
};

using TrackingProviderConversionEvent =
    TrackingProviderPayloadEvent<EventTypes::kTrackingProviderConversion>;
using TrackingProviderAppOpenAttributionEvent =
    TrackingProviderPayloadEvent<EventTypes::kTrackingProviderAppOpenAttribution>;

// The sender is written out and equals ImplementationIds::kAdjust; change both together.
struct AdjustIOS14SKANConversionValueUpdateEvent : AnalyticsImplementationEvent {
  explicit AdjustIOS14SKANConversionValueUpdateEvent(int conversion_value)
      : AnalyticsImplementationEvent("Adjust", EventTypes::kAdjustSKANConversionValueUpdate, {}),
        ios14_skan_conversion_value(conversion_value) {}

  int ios14_skan_conversion_value;
};

}  // namespace duovex::contracts
