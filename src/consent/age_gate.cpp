/*
 * Settles whether the age gate applies, asks for an age where one is needed and records it. The
 * location reply is kept for the session and in the store, and Answer reads it from the store.
 * BootChecks calls CheckIfApplies first and QueueDialog only if the gate applies. The dialogs'
 * signals then lead to OnAgeCollectionResult, which ends in either the hard-age dialog or the
 * report that the age is verified. Subscribe needs state_.dialogs to be set.
 */
#include "consent/age_gate.h"

#include <algorithm>
#include <utility>

#include "consent/compliance_consts.h"
#include "consent/consent_funnel.h"
#include "consent/consent_state.h"
#include "consent/consent_sync.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "engine/core/time.h"
#include "support/text.h"

namespace duovex::consent {

AgeGate::AgeGate(ConsentState& state, ConsentSync& sync, ConsentFunnel& funnel,
                 std::unique_ptr<contracts::IVarnoxApiAdapter> location_api)
    : state_(state), sync_(sync), funnel_(funnel), location_api_(std::move(location_api)) {}

// The callback may run before this method returns, from the session's answer or when offline, or
// later from the location request. Callers must be ready for both.
void AgeGate::CheckIfApplies(std::function<void(bool)> on_answer) {
  // This tests whether there is an answer, not what it is: a false found earlier in the session
  // also ends the search here.
  if (state_.age_gate_applies_in_current_session) {
    state_.logger.Debug("Using Age Gate local cache value.");
    return Answer(on_answer);
  }
  if (!state_.IsOnline()) {
    state_.logger.Warn("Internet is not reachable.");
    return FallBack(on_answer);
  }
  const auto on_located = [this, on_answer](const contracts::GetLocationResponse& reply, auto&&) {
    // A reply of " GB" becomes "gb" and matches. An empty code matches nothing, so the gate does
    // not apply.
    const std::string country = support::ToLower(support::Trim(reply.country_code));
    const bool applies = std::ranges::count(age_gate::kCountryCodes, country) > 0;
    // Both copies are set before Answer, which reads the stored one. That one also serves a later
    // start whose request fails.
    state_.age_gate_applies_in_current_session = applies;
    state_.store.Set(key::kAgeIsSubject, applies);
    state_.store.Set(key::kAgeCountry, country);
    Answer(on_answer);
  };
  const auto on_error = [this, on_answer](const contracts::VarnoxApiErrorResponse& error, auto&&) {
    state_.logger.Warn("API Error: {0} {1}", error.error_type, error.error_message);
    FallBack(on_answer);
  };
  location_api_->Get({}, state_.Guard(on_located), state_.Guard(on_error));
}

void AgeGate::Answer(const std::function<void(bool)>& on_answer) {
  const bool applies = state_.store.Get(key::kAgeIsSubject);
  state_.logger.Debug(
      "Getting Age Gate status successful. Game initialization resumes. Applies: {0}", applies);
  on_answer(applies);
}

// The session value stays unset here, so the next CheckIfApplies tries the server again.
void AgeGate::FallBack(const std::function<void(bool)>& on_answer) {
  // Has tells a stored "no" from no answer at all.
  if (state_.store.Has(key::kAgeIsSubject)) {
    state_.logger.Warn("Failed Age Gate Location API. Using local cache value");
    return Answer(on_answer);
  }
  state_.logger.Warn("Failed Age Gate Location API.");
  state_.logger.Error("Cannot get Age Gate status from online. Game initialization resumes...");
  // This "no" is not stored, so it cannot pass for the server's answer later.
  on_answer(false);
}

// Adds at most one dialog and does not show it; BootChecks calls Dequeue when the whole queue is
// built.
void AgeGate::QueueDialog() {
  const auto age = state_.store.Get(key::kAge);
  if (support::IsNullOrEmpty(age)) {
    state_.dialogs->BuildQueue().Add(state_.RequestFor(DialogType::AgeGateAgeCollection));
  } else if (state_.IsHardAgeOption(age)) {
    state_.dialogs->BuildQueue().Add(state_.RequestFor(DialogType::AgeGateHardAge));
  } else {
    state_.InvokeAgeGateVerified();
  }
}

// The handlers hold a pointer to this object, so the connections must be cleared before it is
// destroyed.
void AgeGate::Subscribe(support::Connections& connections) {
  ComplianceDialogController& dialogs = *state_.dialogs;
  connections += dialogs.on_age_collection_result.connect(
      sigc::mem_fun(*this, &AgeGate::OnAgeCollectionResult));
  connections += dialogs.on_age_selected.connect([this](const std::string& age_option) {
    state_.logger.Debug("Age selected: {0}", age_option);
    funnel_.SendAgeGateAnalyticsEvent(age_screen::kVerificationRequired, "enter_age", age_option);
  });
  connections += dialogs.on_update_age_request.connect([this] {
    state_.logger.Debug("Update Age requested.");
    funnel_.SendAgeGateAnalyticsEvent(age_screen::kHardAgeGate, "update_age");
    state_.dialogs->BuildQueue().Promote(state_.RequestFor(DialogType::AgeGateAgeCollection));
  });
  connections += dialogs.on_hard_age_expired.connect([this] {
    state_.logger.Debug("Hard Age expired");
    funnel_.SendAgeGateAnalyticsEvent(age_screen::kExpired, "visible");
  });
}

void AgeGate::OnAgeCollectionResult(const std::string& age_option) {
  funnel_.SendAgeGateAnalyticsEvent(age_screen::kVerificationRequired, "continue", age_option);
  state_.age_option_in_current_session = age_option;

  if (state_.store.Get(key::kAge) != age_option) {
    state_.logger.Debug("Age Gate age option has changed. Re-synchronizing...");
    state_.store.Set(key::kAge, age_option);
  } else {
    state_.logger.Debug("Age Gate age option has NOT changed.");
  }
  // Cleared even when the same age is entered again, so that each entry is due for a sync. It has
  // to happen before the sync below is started.
  state_.store.Set(key::kAgeSynced, false);
  state_.store.Set(key::kAgeEntryDate, engine::Time::UnixSeconds());
  // The age waits for the terms. If they cannot be synced, it is left for BootChecks::SendReports,
  // which tries again when a boot completes.
  sync_.EnsureTermsOfServiceSynced([this](bool synced) {
    if (synced) sync_.SyncAgeGateIfNecessary();
  });

  // Only the second branch reports the age as verified, and it does not wait for the sync. A hard
  // age such as "13-17" gets another dialog instead.
  if (state_.IsHardAgeOption(age_option)) {
    state_.logger.Debug("Hard Age gate has been activated due to player choice.");
    state_.dialogs->BuildQueue().Promote(state_.RequestFor(DialogType::AgeGateHardAge));
  } else {
    state_.logger.Debug("No Hard Age gate required.");
    state_.InvokeAgeGateVerified();
  }
}

}  // namespace duovex::consent
