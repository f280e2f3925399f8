/*
 * Answers the questions that the consent parts share, by combining the stored answers with what is
 * known in this run. The store is read anew on each call, but the legal versions are kept in
 * amended_legal_versions: LoadAcceptedLegalVersions has to fill it before IsNewLegalVersion can
 * tell old from new, and SaveAcceptedLegalVersions writes it back. Work that ends later, such as
 * the location look-up and NextFrame, is wrapped in Guard because the service may be gone by then.
 */
#include "consent/consent_state.h"

#include <algorithm>

#include "consent/compliance_consts.h"
#include "consent/delayed_call.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/eea.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/consent/consent_contexts.h"
#include "contracts/consent/izelvo_core_compliance_service.h"
#include "contracts/online/iinstruments_service.h"
#include "contracts/online/iuser_service.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "framework/context/context.h"
#include "framework/infra/application_info.h"
#include "framework/infra/device_info.h"
#include "framework/json/json.h"
#include "support/text.h"

namespace duovex::consent {

// The server adapter and the dialogs are not set here. Both start empty and have to be filled
// before code that uses them runs.
ConsentState::ConsentState(framework::AbstractService* owner, framework::Logger& owner_logger)
    : logger(owner_logger),
      store(owner),
      user(owner),
      analytics(owner),
      instruments(owner),
      core(owner) {}

bool ConsentState::IsOnline() { return engine::Device::IsNetworkReachable(); }

bool ConsentState::IsHardAgeOption(const std::optional<std::string>& age) {
  // The null test comes first because the age is dereferenced after it. The match is on the exact
  // text.
  return age && std::ranges::count(age_gate::kHardAgeOptions, *age) > 0;
}

bool ConsentState::ContextFlag(std::string_view key) {
  const auto value =
      framework::Context::GetInstance().GetData(contracts::ComplianceContext::kName, key);
  // A value that is present but not a bool also reads as off.
  return value.TryAs<bool>().value_or(false);
}

// The qualifier is needed: a bare IsEEAUser would find this member, which takes no argument.
bool ConsentState::IsEEAUser() const { return consent::IsEEAUser(current_locale); }

LocalAgeGateData ConsentState::GetLocalAgeGateData() const {
  return {store.Get(key::kAge), store.Get(key::kAgeEntryDate), store.Get(key::kAgeCountry)};
}

void ConsentState::InvokeAgeGateVerified() {
  if (age_gate_verified) {
    return logger.Debug("Age Gate already verified. No need to invoke OnAgeGateVerified event.");
  }
  logger.Debug("Age Gate Verified.");
  on_age_gate_verified.emit({kSdkVersion});
  // Set only after emit returns, so the flag still reads false during the signal. Later calls in
  // this run then stop at the test above.
  age_gate_verified = true;
}

DialogRequest ConsentState::RequestFor(DialogType type) const {
  DialogRequest request{type};
  if (type == DialogType::AgeGateAgeCollection) {
    request.options.age_gate_age_collection_options.emplace(age_gate::kOptions.begin(),
                                                            age_gate::kOptions.end());
  } else if (type == DialogType::AgeGateHardAge) {
    request.options.age_gate_age_user = user->GetUserId();
    // Entry time plus period minus now, in seconds. An entry made 600 seconds ago leaves the
    // period less 600; after its end the result is zero or negative and is passed on as it is.
    request.options.age_gate_age_cooldown_period_time_left =
        store.Get(key::kAgeEntryDate) + age_gate::kCoolDownPeriod - engine::Time::UnixSeconds();
  }
  return request;
}

void ConsentState::ShowAfterLoading(DialogRequest request) {
  dialogs->ShowDialog(std::move(request));
  dialogs->HideLoading();
}

void ConsentState::CheckIfCcpaApplies(std::function<void(bool)> on_complete,
                                      std::function<void()> on_failed) {
  instruments->GetPublicIpAndLocation(
      Guard([this, on_complete](auto&&, const std::string& country, const std::string& location) {
        // "US" with "NY" is a successful look-up and reaches on_complete with false; on_failed
        // means that the place is unknown.
        const bool in_california = country == "US" && location == "CA";
        logger.Warn("Retrieval of ip and location success. Is USA CA?: {0}.", in_california);
        on_complete(in_california);
      }),
      Guard([this, on_failed] {
        logger.Warn("Couldn't get ip and location.");
        on_failed();
      }));
}

void ConsentState::LoadAcceptedLegalVersions() {
  // Where no list can be read the result is an empty one, and each non-empty version then counts
  // as new.
  amended_legal_versions = framework::JsonExtensions::Deserialize<std::vector<std::string>>(
                               store.Get(key::kAcceptedLegalVersions).value_or(""))
                               .value_or(std::vector<std::string>());
}

void ConsentState::SaveAcceptedLegalVersions() {
  store.Set(key::kAcceptedLegalVersions, framework::Json::Serialize(amended_legal_versions));
}

bool ConsentState::IsNewLegalVersion(const std::optional<std::string>& version) const {
  return !support::IsNullOrEmpty(version) &&
         std::ranges::count(amended_legal_versions, *version) == 0;
}

void ConsentState::NextFrame(std::function<void()> action) const {
  DelayedCall(0, Guard(std::move(action)));
}

std::string ConsentState::UserId() const { return user->GetUserId(); }

// Takes the base type, so that the NewRequest template can pass it each kind of request.
void FillCommonFields(ComplianceRequest& request, std::string user_id, std::string app_id) {
  request.app_id = std::move(app_id);
  request.app_version = framework::ApplicationInfo::Version();
  request.platform =
      support::ToLower(support::EnumName(framework::DeviceInfo::PlatformForRestRequests()));
  request.sdk_version = kSdkVersion;
  request.user_id = std::move(user_id);
  request.language = engine::Device::SystemLanguage();
}

}  // namespace duovex::consent
