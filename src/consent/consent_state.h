#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "consent/consent_store.h"
#include "consent/dialogs/dialog_queue.h"
#include "consent/local_age_gate_data.h"
#include "consent/rest/kelvra_games_compliance_rest_adapter.h"
#include "contracts/consent/icompliance_service.h"
#include "engine/scene/handle.h"
#include "framework/infra/application_info.h"
#include "framework/services/abstract_service.h"
#include "support/lifetime.h"

namespace duovex::contracts {
class IAnalyticsService;
class IInstrumentsService;
class IUserService;
class IZelvoCoreComplianceService;
}  // namespace duovex::contracts

namespace duovex::consent {

// What the parts of the consent service share: the stored answers, what is known in this run, the
// services they work with, and the questions that more than one of them asks.
// The fields that every request to the consent server carries, for the player `user_id` of the
// application `app_id`.
void FillCommonFields(ComplianceRequest& request, std::string user_id, std::string app_id);

class ConsentState {
 public:
  using ChangeEvent = support::Signal<const contracts::ComplianceEventArgs&>;

  // Declares the dependencies of `owner`.
  ConsentState(framework::AbstractService* owner, framework::Logger& owner_logger);

  static bool IsOnline();
  static bool IsHardAgeOption(const std::optional<std::string>& age);
  // A switch of the service's start-up context; off when absent.
  static bool ContextFlag(std::string_view key);

  bool IsEEAUser() const;
  LocalAgeGateData GetLocalAgeGateData() const;
  void InvokeAgeGateVerified();
  // A request for the dialog, with the options that it needs wherever it is shown from.
  DialogRequest RequestFor(DialogType type) const;
  // Replaces the spinner with a dialog.
  void ShowAfterLoading(DialogRequest request);

  // Asks the server whether the player is in California.
  void CheckIfCcpaApplies(std::function<void(bool)> on_complete, std::function<void()> on_failed);

  void LoadAcceptedLegalVersions();
  void SaveAcceptedLegalVersions();
  bool IsNewLegalVersion(const std::optional<std::string>& version) const;

  // A request with the fields that all have in common.
  template <class Request>
  Request NewRequest() const {
    Request request;
    FillCommonFields(request, UserId(), framework::ApplicationInfo::ApplicationId());
    return request;
  }

  // Replies and timers can outlast the service, so every callback goes through one of these.
  template <class Function>
  auto Guard(Function function) const {
    return lifetime.Guard(std::move(function));
  }
  void NextFrame(std::function<void()> action) const;

  framework::Logger& logger;
  ConsentStore store;
  framework::ServiceDependency<contracts::IUserService> user;
  framework::ServiceDependency<contracts::IAnalyticsService> analytics;
  framework::ServiceDependency<contracts::IInstrumentsService> instruments;
  framework::ServiceDependency<contracts::IZelvoCoreComplianceService> core;
  std::optional<KelvraGamesComplianceRestAdapter> server;
  // Null until the canvas is made, and when it cannot be.
  engine::Handle<ComplianceDialogController> dialogs;

  std::optional<std::string> current_locale;
  // The accepted versions, and a newer one that the server named and the player has yet to accept.
  std::vector<std::string> amended_legal_versions;
  std::optional<bool> age_gate_applies_in_current_session;
  std::string age_option_in_current_session;
  bool age_gate_verified = false;

  ChangeEvent on_boot_checks_completed;
  ChangeEvent on_ccpa_consent_changed;
  ChangeEvent on_gdpr_consent_changed;
  support::Signal<const contracts::ComplianceAgeGateEventArgs&> on_age_gate_verified;

  support::Lifetime lifetime;

 private:
  std::string UserId() const;
};

}  // namespace duovex::consent
