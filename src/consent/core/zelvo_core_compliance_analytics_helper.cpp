/*
 * Builds the analytics events of the tracking prompt and sends them through the event dispatcher
 * on one channel. Funnel steps go out as att_funnel and are told apart by their step entry;
 * onboarding actions go out as pre_att_popup and are told apart by type and action. The public
 * methods choose the entries, and two local helpers add the common ones and dispatch. No state is
 * kept between calls.
 */
#include "consent/core/zelvo_core_compliance_analytics_helper.h"

#include <string>
#include <utility>

#include "support/format.h"
#include "support/text.h"

namespace duovex::consent {
namespace {

using framework::EventPayload;
using Helper = ZelvoCoreComplianceAnalyticsHelper;

constexpr char kTrackEvent[] = "analytics_event_track";

template <class T>
std::string Lower(T value) {
  // Flags and statuses alike become lower-case text, so their entries hold strings, not booleans
  // or enum values.
  return support::ToLower(support::ToText(value));
}

void TrackStep(std::string_view step, const EventPayload& details = {}) {
  EventPayload payload{{"event_name", "att_funnel"}, {"step", step}};
  // Set after the common entries, so a detail named step or event_name would replace the common
  // one. TrackOnboarding works in the opposite order.
  for (const auto& [key, value] : details) payload.Set(key, value);
  framework::EventDispatcher::DispatchEvent(kTrackEvent, payload);
}

void TrackOnboarding(std::string_view action, const Helper::LaunchReason& reason,
                     EventPayload payload) {
  // Written over the caller's data, which is already in the payload: custom data with action set
  // to "later" still goes out as "show" from the show method.
  payload.Set("event_name", "pre_att_popup");
  payload.Set("type", reason.ToAnalyticsEventType());
  payload.Set("action", action);
  framework::EventDispatcher::DispatchEvent(kTrackEvent, payload);
}

}  // namespace

void Helper::TrackATTFunnelStepPopupQueryEvent(bool is_authorized, bool is_supported,
                                               bool is_enabled) {
  TrackStep("att_popup_query", {{"is_authorized", Lower(is_authorized)},
                                {"is_supported", Lower(is_supported)},
                                {"is_enabled", Lower(is_enabled)}});
}

// Shares its step name with the shown event; the status entry separates the two, and the reason is
// sent here alone.
void Helper::TrackATTFunnelPopupShowStepNotShownEvent(std::string_view reason, Status att_status,
                                                      std::string_view source) {
  TrackStep("att_popup_show", {{"status", "not_shown"},
                               {"reason", reason},
                               {"att_status", Lower(att_status)},
                               {"source", source}});
}

void Helper::TrackATTFunnelPopupShowStepShownEvent(Status att_status, std::string_view source) {
  TrackStep("att_popup_show",
            {{"status", "shown"}, {"att_status", Lower(att_status)}, {"source", source}});
}

void Helper::TrackATTFunnelStepPopupShowResultEvent(Status new_status, Status app_start_status) {
  TrackStep("att_popup_result", {{"att_status_new", Lower(new_status)},
                                 {"att_status_appstart", Lower(app_start_status)}});
}

void Helper::TrackATTFunnelOpenSettingStepEvent() { TrackStep("att_settings_open"); }

void Helper::TrackATTOnboardingPopupShowEvent(const LaunchReason& reason,
                                              EventPayload custom_data) {
  TrackOnboarding("show", reason, std::move(custom_data));
}

void Helper::TrackATTOnboardingPopupAllowEvent(const LaunchReason& reason,
                                               EventPayload custom_data) {
  TrackOnboarding("allow", reason, std::move(custom_data));
}

void Helper::TrackATTOnboardingPopupCloseEvent(const LaunchReason& reason,
                                               EventPayload custom_data) {
  TrackOnboarding("close", reason, std::move(custom_data));
}

}  // namespace duovex::consent
