#pragma once

#include <string>
#include <string_view>

#include "consent/dialogs/dialog_type.h"
#include "contracts/analytics/event_data.h"

namespace duovex::consent {

class ConsentState;

// The flows that "gdpr_funnel" events belong to.
namespace funnel_type {
inline constexpr char kTosNotice[] = "tos_notice";
inline constexpr char kConsentNotice[] = "consent_notice";
inline constexpr char kChangeConsentStatus[] = "change_consent_status";
inline constexpr char kCcpaConsentNotice[] = "ccpa_consent_notice";
inline constexpr char kCcpaConsentConfirmation[] = "ccpa_consent_confirmation";
inline constexpr char kChangeCcpaConsentStatus[] = "change_ccpa_consent_status";
inline constexpr char kPrivacySettings[] = "privacy_settings";
inline constexpr char kShowMyData[] = "show_my_data";
inline constexpr char kDeleteMyData[] = "delete_my_data";
inline constexpr char kError[] = "error";
}  // namespace funnel_type

// The screens of "uk_aadc_funnel" events.
namespace age_screen {
inline constexpr char kVerificationRequired[] = "age_verification_required";
inline constexpr char kHardAgeGate[] = "hard_age_gate";
inline constexpr char kExpired[] = "age_gate_expired";
}  // namespace age_screen

// Reports each step through the consent dialogs to analytics.
class ConsentFunnel {
 public:
  explicit ConsentFunnel(ConsentState& state) : state_(state) {}

  void SendGdprClientAnalyticsEvent(std::string_view type, std::string_view step,
                                    std::string_view legal_version = {});
  // Without an age it reports the one chosen in this run, or else the stored one.
  void SendAgeGateAnalyticsEvent(std::string_view screen, std::string_view type,
                                 std::string age_input = {});
  // An event of the hard-age dialog, under the screen name that fits its count-down.
  void SendHardAgeEvent(std::string_view type);

  void OnDialogShow(DialogType type);
  void OnDialogHide(DialogType type, bool close_action);

 private:
  void Track(const std::string& name, const contracts::EventData& payload);

  ConsentState& state_;
};

}  // namespace duovex::consent
