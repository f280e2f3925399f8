/*
 * Turns what happens in the dialogs into two analytics events: "gdpr_funnel" for the consent and
 * privacy flows, "uk_aadc_funnel" for the age gates. OnDialogShow and OnDialogHide choose the
 * event from the dialog's type, while the public Send methods take other steps directly. Both
 * paths end in Track, which needs the analytics service held by the shared ConsentState.
 */
#include "consent/consent_funnel.h"

#include <utility>

#include "consent/compliance_consts.h"
#include "consent/consent_state.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/hard_age_dialog.h"
#include "contracts/analytics/ianalytics_service.h"

namespace duovex::consent {
namespace {

// A type without a row sends no "gdpr_funnel" event from OnDialogShow. Error has none, so the
// handlers report only its closing.
constexpr std::pair<DialogType, std::string_view> kReportedDialogs[] = {
    {DialogType::Notice, funnel_type::kTosNotice},
    {DialogType::CCPAConsent, funnel_type::kCcpaConsentNotice},
    {DialogType::CCPAConsentConfirmation, funnel_type::kCcpaConsentConfirmation},
    {DialogType::GDPRConsent, funnel_type::kConsentNotice},
    {DialogType::PrivacySettings, funnel_type::kPrivacySettings},
    {DialogType::ShowMyData, funnel_type::kShowMyData},
    {DialogType::DeleteMyData, funnel_type::kDeleteMyData},
};

}  // namespace

void ConsentFunnel::SendGdprClientAnalyticsEvent(std::string_view type, std::string_view step,
                                                 std::string_view legal_version) {
  contracts::EventData payload{
      {"type", std::string(type)}, {"step", std::string(step)}, {"sdk_version", kSdkVersion}};
  if (!legal_version.empty()) payload.Set("legal_version", std::string(legal_version));
  Track("gdpr_funnel", payload);
}

void ConsentFunnel::SendAgeGateAnalyticsEvent(std::string_view screen, std::string_view type,
                                              std::string age_input) {
  // The choice made in this run goes before the stored one. With no argument, no choice in this
  // run and "20" stored, "20" is sent; with nothing stored either, the field is left out.
  if (age_input.empty()) age_input = state_.age_option_in_current_session;
  if (age_input.empty()) age_input = state_.store.Get(key::kAge).value_or("");

  contracts::EventData payload{{"screen", std::string(screen)}, {"type", std::string(type)}};
  if (!age_input.empty()) payload.Set("age_input", age_input);
  Track("uk_aadc_funnel", payload);
}

void ConsentFunnel::SendHardAgeEvent(std::string_view type) {
  // The cast gives null when another kind of dialog is current, and the event then goes out under
  // kHardAgeGate.
  const auto* dialog = dynamic_cast<HardAgeDialog*>(state_.dialogs->CurrentDialog());
  SendAgeGateAnalyticsEvent(
      dialog && dialog->IsExpired() ? age_screen::kExpired : age_screen::kHardAgeGate, type);
}

void ConsentFunnel::OnDialogShow(DialogType type) {
  // The screen name is read from the current dialog, so an expired count-down is reported as such
  // only if that dialog is already current here.
  if (type == DialogType::AgeGateHardAge) return SendHardAgeEvent("visible");
  if (type == DialogType::AgeGateAgeCollection) {
    return SendAgeGateAnalyticsEvent(age_screen::kVerificationRequired, "visible");
  }
  for (const auto& [dialog, name] : kReportedDialogs) {
    if (dialog == type) SendGdprClientAnalyticsEvent(name, "visible");
  }
}

void ConsentFunnel::OnDialogHide(DialogType type, bool close_action) {
  if (!close_action) return;
  if (type == DialogType::PrivacySettings) {
    SendGdprClientAnalyticsEvent(funnel_type::kPrivacySettings, "close");
  } else if (type == DialogType::Error) {
    SendGdprClientAnalyticsEvent(funnel_type::kError, "close");
  }
}

void ConsentFunnel::Track(const std::string& name, const contracts::EventData& payload) {
  if (!state_.analytics) return state_.logger.Fatal("Service dependency did not work");
  state_.analytics->TrackEvent(name, payload);
}

}  // namespace duovex::consent
