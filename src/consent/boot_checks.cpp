/*
 * Runs the boot as a chain that passes a Findings value along: stored terms, amended legal
 * version, age gate, then the dialog queue. Steps that ask a server go on in callbacks, and a
 * failed request does not break the chain. It ends in CompleteProcess, directly when nothing has
 * to be asked, otherwise through on_queue_completed. The player's answers arrive by signal in
 * between and go into the store, from which the reports and the final event are made. If there are
 * dialogs, Subscribe must be called before Run.
 */
#include "consent/boot_checks.h"

#include <utility>

#include "consent/ad_network_check.h"
#include "consent/age_gate.h"
#include "consent/application_pause_notifier.h"
#include "consent/compliance_consts.h"
#include "consent/consent_funnel.h"
#include "consent/consent_state.h"
#include "consent/consent_sync.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "contracts/consent/consent_contexts.h"
#include "framework/infra/application_info.h"

namespace duovex::consent {

using contracts::ConsentStatus;

void BootChecks::Run() {
  const std::string locale = framework::ApplicationInfo::CurrentLocale();
  state_.current_locale = locale;
  // Kept in a member because the store is overwritten below while a reply may still be on its way,
  // and BuildDialogQueue needs the earlier start's locale. On a first start it is empty, which
  // brings up the notice.
  original_locale_ = state_.store.Get(key::kOriginalLocale).value_or("");
  state_.LoadAcceptedLegalVersions();

  const Findings findings{.terms_accepted = state_.store.Get(key::kTermsStatus)};
  if (!state_.dialogs) {
    CompleteProcess();
  } else if (state_.IsOnline() && state_.store.Get(key::kLegalVersionSyncedOnce)) {
    // The server is asked only when kLegalVersionSyncedOnce is set. While it is not, SendReports
    // calls SyncLegalVersionOnce after the terms are synced.
    CheckLegalVersion(findings);
  } else {
    CheckAgeGateAndShow(findings);
  }

  if (original_locale_ != locale) state_.store.Set(key::kOriginalLocale, locale);
  state_.store.Set(key::kLastLocale, locale);
}

void BootChecks::Subscribe(support::Connections& connections) {
  ComplianceDialogController& dialogs = *state_.dialogs;
  connections += dialogs.on_queue_completed.connect([this] { CompleteProcess(); });
  connections +=
      dialogs.on_term_of_service_result.connect([this](bool) { OnTermOfServiceResult(); });
  connections +=
      dialogs.on_consent_result.connect([this](bool allowed) { OnConsentResult(allowed); });
}

void BootChecks::CheckLegalVersion(Findings findings) {
  // The findings are captured by value, since this method may have returned by the time the reply
  // arrives.
  const auto on_reply = [this, findings](const GetLastAmendedLegalResponse& reply, auto&&) mutable {
    findings.legal_amended = state_.IsNewLegalVersion(reply.version);
    // Held in memory for now; OnTermOfServiceResult saves it once the player has accepted.
    if (findings.legal_amended) state_.amended_legal_versions.push_back(*reply.version);
    CheckAgeGateAndShow(findings);
  };
  const auto on_error = [this, findings](const framework::RestErrorResponse& error, auto&&) {
    state_.logger.Info("Couldn't fetch last amended legal version from server. Error response: {0}",
                       error.ToJson());
    // legal_amended is still false here, so a failed request never brings up the notice by itself.
    CheckAgeGateAndShow(findings);
  };
  state_.server->Post(endpoint::kGetLastAmendedLegal,
                      state_.NewRequest<GetLastAmendedLegalRequest>(), state_.Guard(on_reply),
                      state_.Guard(on_error));
}

void BootChecks::CheckAgeGateAndShow(Findings findings) {
  age_gate_.CheckIfApplies([this, findings](bool applies) mutable {
    findings.age_gate_applies = applies;
    if (BuildDialogQueue(findings)) {
      // From here on CompleteProcess is reached through on_queue_completed.
      state_.dialogs->Dequeue();
    } else {
      CompleteProcess();
    }
  });
}

// The dialogs are added in the order in which the player sees them. The result can be true with an
// empty queue, when the age gate applies but the stored age needs no dialog; the boot then relies
// on Dequeue to raise on_queue_completed.
bool BootChecks::BuildDialogQueue(const Findings& findings) {
  const bool show_notice =
      findings.legal_amended || !findings.terms_accepted || original_locale_.empty();
  const bool show_gdpr = NeedsGdprDialog();
  if (!show_notice && !findings.age_gate_applies && !show_gdpr) {
    // A player whom the age gate does not concern counts as verified, so this is reported even
    // when no dialog is due.
    state_.InvokeAgeGateVerified();
    return false;
  }

  DialogQueue& queue = state_.dialogs->BuildQueue();
  if (show_notice) QueueNotice(findings);
  if (findings.age_gate_applies) {
    age_gate_.QueueDialog();
  } else {
    state_.InvokeAgeGateVerified();
  }
  if (show_gdpr) queue.Add({DialogType::GDPRConsent, {.show_with_allow_deny = true}});
  return true;
}

void BootChecks::QueueNotice(const Findings& findings) {
  // Accepted terms without a stored locale point to an acceptance from before Run first stored
  // one. It is marked below as due for a sync.
  const bool existing_player = findings.terms_accepted && original_locale_.empty();
  state_.dialogs->BuildQueue().Add(
      {DialogType::Notice,
       {.existing_player_first_time_after_varnox = existing_player,
        .is_legal_amended_since_client_accepts = findings.legal_amended}});
  if (existing_player) state_.store.Set(key::kTermsSynced, false);
  // Takes back the stored acceptance until OnTermOfServiceResult sets it again. A player who quits
  // before that gets the notice at the next start too.
  if (findings.legal_amended) state_.store.Set(key::kTermsStatus, false);
}

bool BootChecks::NeedsGdprDialog() {
  if (!state_.IsEEAUser()) return false;
  const bool unanswered = state_.store.Get(key::kGdprStatus) == ConsentStatus::NoResponse;
  const bool showed_once = state_.store.Get(key::kGdprShowedOnce);
  const bool list_changed = IsAdNetworksChanged(state_);
  // A changed list reopens a question that was already answered. With an unchanged list it is
  // asked only once: NoResponse with showed_once set gives false.
  const bool wanted = list_changed || (unanswered && !showed_once);
  state_.logger.Debug(
      "GDPRConsent Visibility Status Detection for EEA User: {0} (First Time = {1}, Showed Once = "
      "{2}), Is Ad Network List Changed : {3}",
      wanted, unanswered, showed_once, list_changed);
  // The context flag has the last word and is read after the log entry, so a logged true can still
  // end without a dialog.
  return wanted && !state_.ContextFlag(contracts::ComplianceContext::kGdprSkipConsentApproval);
}

void BootChecks::CompleteProcess() {
  // The signal for a finished queue can come again, for a queue built after a resume, but the boot
  // must complete only once.
  if (std::exchange(completed_, true)) return;

  // Without a canvas the player was never asked, and there is no acceptance to report.
  if (state_.store.Get(key::kTermsStatus)) SendReports();

  // While the GDPR question is still open, a change of locale during a pause may call for it, so
  // resuming is watched. Once it has been shown and answered, no watch is set.
  if (!state_.store.Get(key::kGdprShowedOnce) ||
      state_.store.Get(key::kGdprStatus) == ConsentStatus::NoResponse) {
    ApplicationPauseNotifier::On("ApplicationPauseNotifier")
        .on_application_pause_status.connect(
            state_.Guard([this](bool paused) { OnApplicationPauseStatus(paused); }));
  }
  // Run can get here within the service's Start, so the event waits for the next frame and reaches
  // listeners attached in the meantime. The status is read at that point, not now.
  state_.NextFrame([this] {
    state_.on_boot_checks_completed.emit({state_.store.Get(key::kGdprStatus), kSdkVersion});
  });
}

// The terms go first, and the other reports follow only when those are synced. After a failure the
// next completed boot with accepted terms calls this again.
void BootChecks::SendReports() {
  sync_.EnsureTermsOfServiceSynced([this](bool synced) {
    if (!synced) return;
    state_.logger.Debug("[ToS] sync success. Trying to sync other legals...");
    sync_.SyncGDPRStatusIfNecessary();
    if (!state_.store.Get(key::kLegalVersionSyncedOnce)) sync_.SyncLegalVersionOnce();
    sync_.SyncAgeGateIfNecessary();
  });
}

void BootChecks::OnTermOfServiceResult() {
  state_.store.Set(key::kTermsStatus, true);
  std::string legal_version;
  // Without an amended version the funnel event carries an empty string; with several it carries
  // the last.
  if (!state_.amended_legal_versions.empty()) {
    state_.SaveAcceptedLegalVersions();
    legal_version = state_.amended_legal_versions.back();
  }
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kTosNotice, "accept", legal_version);
  sync_.EnsureTermsOfServiceSynced();
}

// The answer is reported with the others when the boot completes, or at the next start.
void BootChecks::OnConsentResult(bool allowed) {
  const ConsentStatus status = allowed ? ConsentStatus::Accept : ConsentStatus::Deny;
  state_.store.Set(key::kGdprStatus, status);
  state_.store.Set(key::kGdprSynced, false);
  state_.store.Set(key::kGdprShowedOnce, true);
  // Ties the answer to this build's networks, so that IsAdNetworksChanged stops reporting a
  // change.
  SetLastReadAdNetworks(state_);
  // Emitted after the store is written, so a listener that asks for the GDPR status gets the new
  // answer.
  state_.on_gdpr_consent_changed.emit({status, kSdkVersion});
  funnel_.SendGdprClientAnalyticsEvent(funnel_type::kConsentNotice, allowed ? "accept" : "deny");
  state_.store.Persist();
}

// A player who comes back with a European locale has yet to be asked for GDPR consent.
void BootChecks::OnApplicationPauseStatus(bool paused) {
  const std::string locale = framework::ApplicationInfo::CurrentLocale();
  if (paused || locale == state_.current_locale) return;

  // Moves both values in one step: a change from "en-US" to "de-DE" leaves "en-US" in
  // original_locale_ and "de-DE" in current_locale.
  original_locale_ = std::exchange(*state_.current_locale, locale);
  state_.store.Set(key::kLastLocale, locale);
  state_.store.Set(key::kOriginalLocale, original_locale_);
  // Accepted terms and a filled original_locale_ keep the notice out, and age_gate_applies is
  // false by default, so only the GDPR question can be queued.
  if (state_.dialogs && BuildDialogQueue({.terms_accepted = true})) state_.dialogs->Dequeue();
}

}  // namespace duovex::consent
