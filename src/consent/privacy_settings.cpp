/*
 * Opens the privacy settings menu and carries out what the player does there. Show picks between
 * an error dialog and a loading dialog, asks whether CCPA applies, and hands the answer to
 * ShowMenu, which works out from the store and the context which consents to offer. The choices
 * come back through the signals that Subscribe connects: the two result handlers store a changed
 * status, announce it, sync it and report it to the funnel. State lives in the shared
 * ConsentState, so the handlers and the menu read and write the same store.
 */
#include "consent/privacy_settings.h"

#include <string>

#include "consent/compliance_consts.h"
#include "consent/consent_funnel.h"
#include "consent/consent_state.h"
#include "consent/consent_sync.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "contracts/consent/consent_contexts.h"
#include "engine/core/runtime.h"

namespace duovex::consent {
namespace {

using contracts::ComplianceContext;
using contracts::ConsentStatus;

// Anything but Accept counts as off, NoResponse included.
const char* StepOf(ConsentStatus status) {
  return status == ConsentStatus::Accept ? "consent_on" : "consent_off";
}

}  // namespace

void PrivacySettings::Show() {
  // Without dialogs there is nothing to show, and only the offline case is logged; online, the
  // call ends silently.
  if (!state_.dialogs) {
    if (state_.IsOnline()) return;
    return state_.logger.Error(
        "Internet is not reachable and DialogController is not instantiating.");
  }
  if (!state_.IsOnline()) {
    return state_.dialogs->ShowDialog({DialogType::Error, {.connection_error = true}});
  }
  // Loading goes up before the question, since both callbacks end in ShowAfterLoading.
  state_.dialogs->ShowLoading();
  state_.CheckIfCcpaApplies([this](bool in_california) { ShowMenu(in_california); },
                            [this] { state_.ShowAfterLoading({DialogType::Error}); });
}

void PrivacySettings::ShowMenu(bool in_california) {
  const ConsentStatus gdpr = state_.store.Get(key::kGdprStatus);
  const ConsentStatus ccpa = state_.store.Get(key::kCcpaStatus);
  // A player with no answer who was never shown the GDPR question is not offered it here. With
  // NoResponse but kGdprShowedOnce set, it is offered, unless the context flag skips it.
  const bool never_asked_gdpr =
      gdpr == ConsentStatus::NoResponse && !state_.store.Get(key::kGdprShowedOnce);
  const bool skip_gdpr =
      never_asked_gdpr || state_.ContextFlag(ComplianceContext::kGdprSkipConsentApproval);
  // In California the CCPA choice is offered whatever the status or the context flag. Elsewhere it
  // takes an earlier answer and no skip flag: a stored Accept without the flag shows it,
  // NoResponse hides it.
  const bool skip_ccpa =
      !in_california && (ccpa == ConsentStatus::NoResponse ||
                         state_.ContextFlag(ComplianceContext::kCcpaSkipConsentApproval));
  state_.ShowAfterLoading({DialogType::PrivacySettings,
                           {.skip_ccpa_consent = skip_ccpa,
                            .skip_gdpr_consent = skip_gdpr,
                            .gdpr_consent_status = gdpr,
                            .ccpa_consent_status = ccpa}});
}

// The dialogs must exist by now, as the pointer is dereferenced without a test.
void PrivacySettings::Subscribe(support::Connections& connections) {
  ComplianceDialogController& dialogs = *state_.dialogs;
  connections += dialogs.on_consent_result_with_immediate_sync.connect(
      sigc::mem_fun(*this, &PrivacySettings::OnGdprResult));
  connections += dialogs.on_ccpa_result_with_immediate_sync.connect(
      sigc::mem_fun(*this, &PrivacySettings::OnCcpaResult));

  // The inner lambda keeps its own copy of the address, so these links open what the settings held
  // at Subscribe. The terms and support handlers below read the settings at the click instead.
  const auto open = [](const std::string& url) {
    return [url](DialogType) { engine::Runtime::OpenUrl(url); };
  };
  connections += dialogs.on_privacy_policy_open_request.connect(open(settings_.privacy_policy_url));
  connections += dialogs.on_kelvra_privacy_policy_open_request.connect(
      open(settings_.kelvra_privacy_policy_url));
  connections += dialogs.on_legal_ads_open_request.connect(open(settings_.legal_ads_url));
  connections += dialogs.on_terms_of_service_open_request.connect([this](DialogType) {
    funnel_.SendGdprClientAnalyticsEvent(funnel_type::kTosNotice, "terms_of_services");
    engine::Runtime::OpenUrl(settings_.terms_of_service_url);
  });
  connections += dialogs.on_customer_support_open_request.connect([this](DialogType) {
    funnel_.SendHardAgeEvent("click_contact_varnox_cs");
    engine::Runtime::OpenUrl(settings_.support_url);
  });
}

void PrivacySettings::OnGdprResult(bool changed, ConsentStatus status) {
  if (changed) {
    // The synced flag falls before the new status is stored, so the new status never stands beside
    // a flag left from the old one. The sync comes after both, so it finds them up to date.
    state_.store.Set(key::kGdprSynced, false);
    state_.store.Set(key::kGdprStatus, status);
    state_.on_gdpr_consent_changed.emit({status, kSdkVersion});
    sync_.SyncGDPRStatusIfNecessary();
    funnel_.SendGdprClientAnalyticsEvent(funnel_type::kChangeConsentStatus, StepOf(status));
  }
  // Sent even when nothing changed: a switch to Accept reports "consent_on" and then "ok", an
  // untouched one only "ok".
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kChangeConsentStatus, "ok");
}

void PrivacySettings::OnCcpaResult(bool changed, ConsentStatus status) {
  if (changed) {
    // CCPA has two flags because the status goes to two receivers, each with its own sync call
    // below; both must be cleared for a change.
    state_.store.Set(key::kCcpaSynced, false);
    state_.store.Set(key::kCcpaAdjustSynced, false);
    state_.store.Set(key::kCcpaStatus, status);
    state_.on_ccpa_consent_changed.emit({status, kSdkVersion});
    sync_.SyncCCPAStatusIfNecessary();
    sync_.SyncCCPAStatusWithAdjustIfNecessary();
    sync_.SetAdjustEnabled(status);
    funnel_.SendGdprClientAnalyticsEvent(funnel_type::kChangeCcpaConsentStatus, StepOf(status));
  }
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kCcpaConsentNotice, "close");
}

}  // namespace duovex::consent
