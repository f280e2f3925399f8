/*
 * Ties the consent helpers to one shared state, builds the dialog canvas and starts the boot
 * checks. Awake creates the server client, which the checks run by Start may use. Start creates
 * the canvas and connects its signals to the helpers before the checks begin. The status getters
 * read the shared state on each call, so they reflect what the helpers have written so far.
 */
#include "consent/compliance_service.h"

#include <utility>

#include <fmt/format.h>

#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/texts/translator.h"
#include "consent/ui/compliance_canvas.h"
#include "contracts/consent/consent_contexts.h"
#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "framework/context/context.h"

namespace duovex::consent {

using contracts::ConsentStatus;

// Members are built in the order of the header, so state_, sync_ and funnel_ exist before the
// helpers that refer to them. The host is read from settings_ because the parameter has been moved
// from by then.
ComplianceService::ComplianceService(ComplianceSettings settings,
                                     std::unique_ptr<contracts::IVarnoxApiAdapter> location_api,
                                     std::shared_ptr<PlayerDeletion> deletion)
    : AbstractService("KelvraGames.Framework.Services.Compliance.ComplianceService"),
      settings_(std::move(settings)),
      age_gate_(state_, sync_, funnel_, std::move(location_api)),
      data_requests_(state_, sync_, funnel_,
                     deletion ? std::move(deletion)
                              : std::make_shared<PlayerDeletion>(settings_.host, std::nullopt,
                                                                 contracts::DeviceWipe{})) {}

void ComplianceService::Awake() { state_.server.emplace(settings_.host); }

void ComplianceService::Start() {
  // Stopping here skips the boot checks, so OnBootChecksCompleted is not raised.
  if (!state_.store.IsAvailable() || !state_.user) {
    return logger_.Fatal("Service dependency did not work");
  }
  Translator::SwitchTranslationViaSystemLanguage(engine::Device::SystemLanguage());
  ReadRollbackTimeScale();
  CreateDialog();
  // Must follow CreateDialog: while state_.dialogs is null, Run completes without asking anything.
  boot_checks_.Run();
}

void ComplianceService::Destroy() {
  // The handlers point into this object's helpers and must not outlast them.
  dialog_events_.Clear();
  state_.lifetime.End();
}

void ComplianceService::ReadRollbackTimeScale() {
  using contracts::ComplianceContext;
  const auto value =
      framework::Context::GetInstance()
          .GetData(ComplianceContext::kName, ComplianceContext::kRollbackTimeScaleValue)
          .TryAs<float>();
  if (!value) {
    logger_.Warn(
        "Context has not been initialised with rollback time scale value. It will be set to 1f.");
  }
  // Only a missing value is replaced by 1; a context value of 0 is kept.
  rollback_time_scale_ = value.value_or(1);
}

void ComplianceService::CreateDialog() {
  // A publisher's build may register a canvas of its own.
  engine::Object* canvas =
      engine::Templates::Instantiate(fmt::format("GDPRAssets/{}_Spec", kComplianceCanvasPath));
  if (!canvas) canvas = engine::Templates::Instantiate(kComplianceCanvasPath);
  // state_.dialogs stays null, which BootChecks takes as nothing to show.
  // ShowPrivacyPolicySettings tries again later.
  if (!canvas) return logger_.Debug("No Resources found as {0}", kComplianceCanvasPath);

  state_.dialogs = canvas->Get<ComplianceDialogController>();
  // A canvas without the controller is destroyed, so that a later attempt does not leave a second
  // one in the scene.
  if (!state_.dialogs) {
    canvas->Destroy();
    return logger_.Debug("Cannot instantiate {0} object.", kComplianceCanvasPath);
  }
  dialog_events_ +=
      state_.dialogs->on_show.connect(sigc::mem_fun(funnel_, &ConsentFunnel::OnDialogShow));
  dialog_events_ +=
      state_.dialogs->on_hide.connect(sigc::mem_fun(funnel_, &ConsentFunnel::OnDialogHide));
  // The subscriptions come last because BootChecks and AgeGate dereference state_.dialogs in
  // theirs.
  boot_checks_.Subscribe(dialog_events_);
  age_gate_.Subscribe(dialog_events_);
  privacy_settings_.Subscribe(dialog_events_);
  data_requests_.Subscribe(dialog_events_);
}

void ComplianceService::ShowPrivacyPolicySettings() {
  // Done only while there are no dialogs, since another CreateDialog would add a second canvas and
  // a second set of connections.
  if (!state_.dialogs) CreateDialog();
  privacy_settings_.Show();
}

ConsentStatus ComplianceService::GetCCPAConsentStatus() const {
  return state_.store.Get(key::kCcpaStatus);
}

ConsentStatus ComplianceService::GetGDPRConsentStatus() const {
  return state_.store.Get(key::kGdprStatus);
}

bool ComplianceService::IsCCPADenied() const {
  return GetCCPAConsentStatus() == ConsentStatus::Deny;
}

// The session's answer, even a false, goes before the stored one, which may date from an earlier
// start.
bool ComplianceService::IsAgeGateApplies() const {
  return state_.age_gate_applies_in_current_session.value_or(state_.store.Get(key::kAgeIsSubject));
}

// A CCPA denial outweighs a GDPR Accept. Any other CCPA answer plays no part: where GDPR does not
// apply, even a CCPA Accept gives NoResponse.
ConsentStatus ComplianceService::GetCurrentComplianceConsentStatus() const {
  if (IsCCPADenied()) return ConsentStatus::Deny;
  return IsGDPRApplies() ? GetGDPRConsentStatus() : ConsentStatus::NoResponse;
}

// Goes by the stored age alone; whether the age gate applies to the player is not looked at.
bool ComplianceService::IsSubjectToHardAgeGate() const {
  return state_.IsHardAgeOption(state_.store.Get(key::kAge));
}

void ComplianceService::SetNxidAndSyncConsentIfNecessary(const std::string& nxid,
                                                         std::function<void(bool)> on_complete) {
  sync_.SetNxidAndSyncConsentIfNecessary(nxid, std::move(on_complete));
}

}  // namespace duovex::consent
