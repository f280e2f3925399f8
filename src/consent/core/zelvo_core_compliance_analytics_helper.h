#pragma once

#include <string_view>

#include "contracts/consent/app_tracking.h"
#include "framework/events/event_dispatcher.h"

namespace duovex::consent {

// The tracking flow's analytics events. Core compliance starts before the analytics service, so
// they go over the event dispatcher, and are lost while nobody listens.
class ZelvoCoreComplianceAnalyticsHelper {
 public:
  using Status = contracts::AppTrackingAuthorizationStatus;
  using LaunchReason = contracts::IZelvoAppleTrackingOnboardingLaunchReason;

  static constexpr char kSourceAppStart[] = "app_start";
  // Why the prompt was not shown.
  static constexpr char kReasonNotSupported[] = "not_supported";
  static constexpr char kReasonRespondedBefore[] = "responded_before";
  static constexpr char kReasonNotEnabled[] = "not_enabled";
  static constexpr char kReasonUnknown[] = "unknown";

  static void TrackATTFunnelStepPopupQueryEvent(bool is_authorized, bool is_supported,
                                                bool is_enabled);
  static void TrackATTFunnelPopupShowStepNotShownEvent(std::string_view reason, Status att_status,
                                                       std::string_view source);
  static void TrackATTFunnelPopupShowStepShownEvent(Status att_status, std::string_view source);
  static void TrackATTFunnelStepPopupShowResultEvent(Status new_status, Status app_start_status);
  static void TrackATTFunnelOpenSettingStepEvent();

  // The event's own entries override those of `custom_data`.
  static void TrackATTOnboardingPopupShowEvent(const LaunchReason& reason,
                                               framework::EventPayload custom_data = {});
  static void TrackATTOnboardingPopupAllowEvent(const LaunchReason& reason,
                                                framework::EventPayload custom_data = {});
  static void TrackATTOnboardingPopupCloseEvent(const LaunchReason& reason,
                                                framework::EventPayload custom_data = {});
};

}  // namespace duovex::consent
