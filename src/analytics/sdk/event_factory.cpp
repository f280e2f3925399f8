/*
 * Builds an event from its content, the session and the configuration. Describe chooses the code
 * and details by type, and the identifiers and session values are filled in beside them. A
 * payload, if there is one, then receives the configured additions, and after them the online
 * state and timestamp. One value of now serves throughout, so the times in an event agree.
 */
#include "analytics/sdk/event_factory.h"

#include <utility>

#include "analytics/sdk/ka_config.h"
#include "analytics/sdk/session.h"
#include "framework/errors/exceptions.h"
#include "framework/logging/logger.h"

namespace duovex::analytics {
namespace {

using contracts::EventData;

DUOVEX_EXCEPTION(NotImplementedException);

struct Kind {
  // Points to a string literal for each kind, so it stays valid when the details are moved out.
  const char* code;
  EventData details;
};

Kind Describe(const EventContent& content, const KAConfig& config, std::int64_t now) {
  const EventData::value_type app_version("app_version", config.application_version);
  switch (content.type) {
    case EventType::Install:
      return {"i",
              {{"idfa_gaid", config.idfa},
               {"idfv", config.idfv},
               {"device", KAConfig::Device()},
               {"os", KAConfig::OS()},
               app_version,
               {"tz", KAConfig::Timezone(support::DateTime::FromUnixSeconds(now).ToLocal())}}};
    case EventType::Login:
      return {"l", {app_version, {"sdk_version", KAConfig::kSDKVersion}}};
    case EventType::Event:
      return {"c", {{"ev", content.event_name}, app_version}};
    case EventType::Revenue:
    case EventType::ServerRevenue:
      return {content.type == EventType::Revenue ? "r" : "s",
              {{"amount", std::to_string(content.amount)}, app_version}};
  }
  // The switch names every kind and has no default, so only a value outside the enum gets here.
  throw NotImplementedException("Event type not implemented.");
}

// Takes a copy, since an addition may itself add or remove one.
void AddPayloadAdditions(EventData& payload, contracts::PayloadAdditions additions) {
  for (const auto& [key, function] : additions) {
    // The caller's own parameter wins a clash, and the addition's function is then not called at
    // all.
    if (!payload.Contains(key)) {
      payload.Set(key, function());
      continue;
    }
    framework::Logger::Factory::Create("KelvraGames.Analytics.EventFactory")
        .Warn(
            "Key collusion on key: {0}. Ignoring payload addition, continue with parameter "
            "provided.",
            key);
  }
}

}  // namespace

Event EventFactory::CreateEvent(const Session& session, EventContent content,
                                const KAConfig& config, std::int64_t now) {
  Kind kind = Describe(content, config, now);
  Event event{.t = now,
              .u = config.user_unique_id,
              .a = config.application_id,
              .e = kind.code,
              .s = {{"i", std::to_string(session.GetIndex())},
                    {"st", std::to_string(session.GetSessionTime(now))}},
              .d = std::move(kind.details),
              .p = std::move(content.payload)};
  // payload_additions must not be null when there is a payload; without one it is not touched.
  if (event.p) AddPayloadAdditions(*event.p, *config.payload_additions);
  // This and the timestamp come after the additions, so an addition under either key does not
  // decide the final value.
  EventUtils::AddOnlineStatusToPayload(event, config.is_sdk_online);
  EventUtils::AddEventCreateClientTimestampToPayload(event);
  return event;
}

}  // namespace duovex::analytics
