/*
 * Lists an event's fields for JSON, looks up its details and sets the payload entries for time and
 * online state.
 */
#include "analytics/sdk/event.h"

#include "analytics/sdk/ka_config.h"
#include "framework/json/json.h"

namespace duovex::analytics {

void Event::Describe(framework::JsonFields& fields) {
  fields("t", t)("u", u)("a", a)("e", e)("s", s)("d", d)("p", p);
}

// Serves both the request body and the lines of the buffer file, so a change to the field list
// affects both.
std::string Event::ToJson() const { return framework::Json::Serialize(*this); }

std::string Event::Detail(std::string_view key) const {
  const auto* value = d.Find(key);
  return value ? value->value_or("") : "";
}

bool Event::IsAttributionEvent() const { return e == "c" && Detail("ev") == kIdMappingName; }

void EventUtils::AddEventCreateClientTimestampToPayload(Event& event) {
  if (event.p) event.p->Set(KAConfig::kPayloadKeyTimestamp, std::to_string(event.t));
}

void EventUtils::AddOnlineStatusToPayload(Event& event, const std::string& is_sdk_online) {
  // EventQueue::MarkHeadOffline calls this again after a failed post, replacing the state noted at
  // creation.
  if (event.p) event.p->Set(KAConfig::kPayloadKeyIsClientOnline, is_sdk_online);
}

}  // namespace duovex::analytics
