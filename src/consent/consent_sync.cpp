/*
 * Sends the stored answers to the consent server and records which of them have arrived. Terms and
 * age reports go through Run, where calls made during a request wait for its result; GDPR and CCPA
 * answers go through SendStatus, which checks on the reply that the stored answer is still the one
 * sent. A failed report leaves its synced flag as it was, so a later call tries again. The server
 * adapter in ConsentState has to be set before anything is sent, and a new NXID has to be stored
 * before the sync that carries it.
 */
#include "consent/consent_sync.h"

#include <exception>
#include <utility>

#include "consent/consent_state.h"
#include "consent/rest/server_time.h"
#include "contracts/analytics/ianalytics_adapter.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/consent/izelvo_core_compliance_service.h"
#include "contracts/consent/izelvo_personal_data_access_service.h"
#include "support/numbers.h"
#include "support/text.h"

namespace duovex::consent {
namespace {

using contracts::ConsentStatus;
using contracts::DataAccessLinks;

// Callers may pass no callback, and calling an empty one would throw.
void Complete(const ConsentSync::Completion& on_complete, bool result) {
  if (on_complete) on_complete(result);
}

// Turns a refusal into a missing value, so the request can still go out without that identifier.
// Other exceptions pass through to the caller.
std::optional<std::string> ReadIfAllowed(contracts::IZelvoCoreComplianceService& core,
                                         std::string_view key) {
  try {
    return core.PersonalDataAccessService()->GetData(key);
  } catch (const contracts::PersonalDataAccessNotAuthorizedException&) {
    return std::nullopt;
  }
}

}  // namespace

void ConsentSync::EnsureTermsOfServiceSynced(Completion on_complete) {
  if (state_.store.Get(key::kTermsSynced)) {
    state_.logger.Warn("[ToS] already synced before");
    return Complete(on_complete, true);
  }
  // An engaged list means that a report is under way. This call joins it before the network test,
  // so it gets the result of that report even if the connection has dropped since.
  if (terms_.waiting) return terms_.waiting->push_back(std::move(on_complete));

  state_.logger.Debug("[ToS] Syncing terms of service accepted");
  // Tested before Run, so being offline never opens a waiting list.
  if (!state_.IsOnline()) {
    state_.logger.Warn("[ToS] Cannot request to ToS because there is no internet.");
    return Complete(on_complete, false);
  }
  const auto send = [this](auto on_success, auto on_error) {
    state_.server->Post(endpoint::kAcceptToS, state_.NewRequest<AcceptToSRequest>(), on_success,
                        on_error);
  };
  Run(terms_, send, on_complete);
}

void ConsentSync::SyncAgeGateIfNecessary(Completion on_complete) {
  if (state_.store.Get(key::kAgeSynced)) {
    state_.logger.Debug("[AgeGate] already synced before.");
    return Complete(on_complete, true);
  }
  if (age_gate_.waiting) return age_gate_.waiting->push_back(std::move(on_complete));

  const LocalAgeGateData entry = state_.GetLocalAgeGateData();
  // Without an age there is nothing to report, and the caller gets false although no request
  // failed.
  if (support::IsNullOrEmpty(entry.age)) {
    state_.logger.Debug("[AgeGate] No need for synchronization.");
    return Complete(on_complete, false);
  }
  if (!state_.IsOnline()) {
    state_.logger.Warn("[AgeGate] Cannot request to Age Gate because there is no internet.");
    return Complete(on_complete, false);
  }
  // Capturing the locals by reference works because Run calls send before it returns. Keeping send
  // for later would leave it with a dead entry.
  const auto send = [&](auto on_success, auto on_error) {
    auto request = state_.NewRequest<AgeGateDataRequest>();
    request.age_collected_time = entry.EntryLocalDateRfc3339Format();
    request.age_input = entry.age;
    request.country_code = entry.country_code;
    request.nxid = state_.store.Get(key::kNxid);
    state_.logger.Debug("[AgeGate] Syncing AgeGate Entry : {0} {1} {2}", entry.age,
                        request.age_collected_time, entry.country_code);
    state_.server->Post(endpoint::kAgeGateData, request, on_success, on_error);
  };
  Run(age_gate_, send, on_complete);
}

// Runs one report for all who ask while it is under way. If A starts it and B and C call before
// the reply, only A's request is sent: A is answered straight from the reply, B and C by Finish
// through NextFrame, with the same result. The report is captured by reference and so has to live
// as long as the callbacks can run.
void ConsentSync::Run(SharedReport& report, const Send& send, const Completion& on_complete) {
  // Opened before sending, so that calls made from here on join instead of posting a second
  // request.
  report.waiting.emplace();
  try {
    send(state_.Guard([this, &report, on_complete](auto&&...) {
      state_.logger.Debug(report.success_line);
      // Stored before the callbacks run, so one that asks again finds the flag set and gets true
      // at once.
      state_.store.Set(report.synced, true);
      Complete(on_complete, true);
      Finish(report, true);
    }),
         state_.Guard([this, &report, on_complete](auto&&...) {
           state_.logger.Warn(report.failure_line);
           // The list is still open at this point. A callback that calls the same sync again joins
           // it and receives this same failure from Finish, without a new request.
           Complete(on_complete, false);
           Finish(report, false);
         }));
  } catch (const std::exception& error) {
    state_.logger.Error(report.exception_line, error);
    // Closes the list when sending throws. Left open, it would make later calls wait for a reply
    // that never comes.
    Finish(report, false);
    Complete(on_complete, false);
  }
}

void ConsentSync::Finish(SharedReport& report, bool result) {
  // The list is taken out before its callbacks are scheduled, so a callback that asks again can
  // start a new report rather than join the finished one.
  const auto waiting = std::exchange(report.waiting, std::nullopt);
  if (!waiting) return;
  for (const Completion& on_complete : *waiting) {
    state_.NextFrame([this, &report, on_complete, result] {
      state_.logger.Debug(report.joined_line);
      Complete(on_complete, result);
    });
  }
}

void ConsentSync::SyncGDPRStatusIfNecessary(Completion on_complete) {
  if (state_.store.Get(key::kGdprSynced)) return Complete(on_complete, true);
  const ConsentStatus status = state_.store.Get(key::kGdprStatus);
  state_.logger.Debug("[GDPR] Syncing GDPRConsent Status : {0}", status);
  // Nothing to send counts as success here, while the CCPA counterpart reports false. The synced
  // flag stays false, so an answer given later is still sent.
  if (status == ConsentStatus::NoResponse) return Complete(on_complete, true);

  // References to locals are fine for SendStatus too, as it calls send before returning.
  const auto send = [&](auto on_success, auto on_error) {
    auto request = state_.NewRequest<ConsentRequest>();
    request.locale = state_.store.Get(key::kLastLocale);
    request.nxid = state_.store.Get(key::kNxid);
    // NoResponse has already returned, so whatever is not Accept goes to the deny endpoint.
    const bool accept = status == ConsentStatus::Accept;
    state_.server->Post(accept ? endpoint::kAcceptConsent : endpoint::kDenyConsent, request,
                        on_success, on_error);
  };
  SendStatus(key::kGdprStatus, key::kGdprSynced,
             support::Format("[GDPR] {0} GDPRConsent Sync Succeed", status),
             support::Format("{0}Consent sync failed.", status), send, on_complete);
}

void ConsentSync::SyncCCPAStatusIfNecessary(Completion on_complete) {
  if (state_.store.Get(key::kCcpaSynced)) return Complete(on_complete, true);
  const ConsentStatus status = state_.store.Get(key::kCcpaStatus);
  state_.logger.Info("Syncing CCPA Status : {0}", status);
  if (status == ConsentStatus::NoResponse) return Complete(on_complete, false);

  const auto send = [&](auto on_success, auto on_error) {
    auto request = state_.NewRequest<CCPAStatusRequest>();
    request.nxid = state_.store.Get(key::kNxid);
    const bool accept = status == ConsentStatus::Accept;
    state_.server->Post(accept ? endpoint::kAcceptCCPA : endpoint::kDenyCCPA, request, on_success,
                        on_error);
  };
  SendStatus(key::kCcpaStatus, key::kCcpaSynced,
             support::Format("[GDPR] {0} CCPA Sync Succeed", status),
             support::Format("{0} CCPA sync failed.", status), send, on_complete);
}

// The answer or the id may change while the report travels. Its success then says nothing about
// what is stored, and must not keep the newer answer from being sent.
void ConsentSync::SendStatus(const key::Status& status_key, const key::Flag& synced_key,
                             std::string success_line, std::string failure_line, const Send& send,
                             const Completion& on_complete) {
  // Copies the key, because this runs a second time when the reply arrives, after SendStatus has
  // returned.
  const auto stored = [this, status_key] {
    return std::pair(state_.store.Get(status_key), state_.store.Get(key::kNxid));
  };
  // The pair is captured while the callback is built, before the request leaves. If Accept is sent
  // and the player switches to Deny meanwhile, the reply finds Deny stored, the pairs differ and
  // the flag is not set, so the next sync can send Deny. The caller still gets true, which speaks
  // for the request and not for the stored answer.
  send(state_.Guard([=, this, sent = stored()](auto&&...) {
    state_.logger.Debug(success_line);
    if (stored() == sent) state_.store.Set(synced_key, true);
    Complete(on_complete, true);
  }),
       state_.Guard([=, this](auto&&...) {
         state_.logger.Warn(failure_line);
         Complete(on_complete, false);
       }));
}

void ConsentSync::SyncCCPAStatusWithAdjustIfNecessary() {
  if (state_.store.Get(key::kCcpaAdjustSynced)) return;
  const ConsentStatus status = state_.store.Get(key::kCcpaStatus);
  state_.logger.Info("Syncing Deny CCPA Adjust: {0}", status);
  // Only a refusal is reported to this endpoint. For Accept or NoResponse the flag is left unset,
  // so a later Deny still goes out.
  if (status != ConsentStatus::Deny) return;

  auto request = state_.NewRequest<CCPAStatusAdjustRequest>();
  // The advertising id is read only once access is authorized; the vendor id below is tried either
  // way. Both can end up missing.
  if (state_.core->IsIDFAAccessAuthorized()) {
    request.idfa = ReadIfAllowed(*state_.core, DataAccessLinks::kPlatformAdvertisingIdKey);
  }
  request.idfv = ReadIfAllowed(*state_.core, DataAccessLinks::kPlatformVendorIdKey);
  state_.server->Post(
      endpoint::kDenyCCPAAdjust, request, state_.Guard([this](auto&&...) {
        state_.logger.Debug("[GDPR] Deny CCPA Adjust Sync Succeed");
        state_.store.Set(key::kCcpaAdjustSynced, true);
      }),
      state_.Guard([this](auto&&...) { state_.logger.Warn("Deny CCPA Adjust sync failed."); }));
}

void ConsentSync::SetAdjustEnabled(ConsentStatus status) {
  if (contracts::IAnalyticsAdapter* adapter = state_.analytics->GetImplementationById("Adjust")) {
    // Only Deny switches the adapter off; a player who has not answered yet counts as enabled.
    adapter->Enable(status != ConsentStatus::Deny);
  } else {
    state_.logger.Warn("setAdjustEnabled Analytics AdjustAdapter is not found");
  }
}

// Does not test the stored flag itself, so a caller that wants this once has to look at
// kLegalVersionSyncedOnce first.
void ConsentSync::SyncLegalVersionOnce() {
  state_.server->Post(endpoint::kGetLastAmendedLegal,
                      state_.NewRequest<GetLastAmendedLegalRequest>(),
                      state_.Guard([this](const GetLastAmendedLegalResponse& reply, auto&&) {
                        // Set on a reply even if it names no new version. A failed request leaves
                        // the flag alone.
                        state_.store.Set(key::kLegalVersionSyncedOnce, true);
                        if (state_.IsNewLegalVersion(reply.version))
                          HandleLegalVersionSyncAction(*reply.version);
                      }),
                      state_.Guard([this](auto&&...) {
                        state_.logger.Warn("GetLastAmendedLegal sync wasn't successful.");
                      }));
}

// Marks a version as accepted when the player accepted the terms after it was published. The
// version is itself a time in Unix seconds: with version 1700000000, an acceptance at 1700000500
// adds it to the list, and one at 1700000000 or before does not.
void ConsentSync::HandleLegalVersionSyncAction(const std::string& version) {
  // Copies the version, because the reference may no longer be valid when the reply arrives.
  const auto compare = [this, version](const UserDataResponse& reply, auto&&) {
    const std::string accepted_text = reply.Text("policyAcceptedTime");
    const auto accepted = ParseServerTime(accepted_text);
    const auto published = support::ParseLong(version);
    // A time or version that cannot be parsed leaves the list unchanged, so the version still
    // counts as new.
    if (!accepted || !published || *accepted <= *published) return;

    state_.amended_legal_versions.push_back(version);
    state_.SaveAcceptedLegalVersions();
    state_.logger.Debug(
        "Accept Time for TOS is later than version, it will be updated. Accept Time: {0}",
        accepted_text);
  };
  state_.server->Post(
      endpoint::kGetUserData, state_.NewRequest<GetUserDataRequest>(), state_.Guard(compare),
      state_.Guard([this](auto&&...) { state_.logger.Warn("GetUserData couldn't fetch.'"); }));
}

void ConsentSync::SetNxidAndSyncConsentIfNecessary(const std::string& nxid,
                                                   Completion on_complete) {
  // The id is written once. A later call succeeds without comparing the two values or sending
  // anything.
  if (!support::IsNullOrEmpty(state_.store.Get(key::kNxid))) {
    state_.logger.Warn("NXID value has been set previously. Cannot change.");
    return Complete(on_complete, true);
  }
  if (nxid.empty()) {
    state_.logger.Warn("NXID cannot not null or empty string.");
    return Complete(on_complete, false);
  }
  // Stored before any sync below, since the requests read the id from the store.
  state_.store.Set(key::kNxid, nxid);

  if (state_.IsEEAUser()) {
    state_.logger.Debug("GDPR applies. Going to synchronize GDPR consent status with Nxid.");
    // An answer sent earlier went without the id. Clearing the flag makes the sync send it again;
    // with no answer stored it completes with true and sends nothing.
    state_.store.Set(key::kGdprSynced, false);
    SyncGDPRStatusIfNecessary([this, on_complete](bool ok) {
      state_.logger.Debug("Synchronizing GDPR consent status with Nxid success: {0}", ok);
      Complete(on_complete, ok);
    });
  } else if (state_.store.Get(key::kCcpaStatus) != ConsentStatus::NoResponse) {
    SyncCcpaWithNxid(std::move(on_complete));
  } else if (state_.IsOnline()) {
    SyncWithNxidIfInCalifornia(std::move(on_complete));
  } else {
    state_.logger.Debug("No compliance applies. No need for consent synchronization with Nxid.");
    Complete(on_complete, true);
  }
}

void ConsentSync::SyncCcpaWithNxid(Completion on_complete) {
  state_.logger.Debug("CCPA applies. Going to synchronize CCPA consent status with Nxid.");
  // Without this, an answer that was already sent would end the sync below at its first test.
  state_.store.Set(key::kCcpaSynced, false);
  SyncCCPAStatusIfNecessary([this, on_complete](bool ok) {
    state_.logger.Debug("Synchronizing CCPA consent status with Nxid success: {0}", ok);
    Complete(on_complete, ok);
  });
}

void ConsentSync::SyncWithNxidIfInCalifornia(Completion on_complete) {
  state_.logger.Debug("Checking if CCPA applies...");
  // The callbacks carry no guard of their own, because CheckIfCcpaApplies calls them from guarded
  // ones.
  state_.CheckIfCcpaApplies(
      [this, on_complete](bool in_california) {
        if (!in_california) {
          state_.logger.Debug(
              "CCPA is not applies. No need for consent synchronization with Nxid.");
          return Complete(on_complete, true);
        }
        // Sharing is the default there, unless the player answered during the look-up.
        if (state_.store.Get(key::kCcpaStatus) == ConsentStatus::NoResponse) {
          state_.store.Set(key::kCcpaStatus, ConsentStatus::Accept);
        }
        // The status is no longer NoResponse at this point, so the sync does not stop early with
        // false.
        SyncCcpaWithNxid(on_complete);
      },
      [this, on_complete] {
        state_.logger.Debug(
            "CCPA query has failed. Cannot make consent synchronization with Nxid.");
        Complete(on_complete, false);
      });
}

}  // namespace duovex::consent
