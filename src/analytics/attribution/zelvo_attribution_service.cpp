/*
 * Keeps the install record and passes attribution events on to the providers it creates. Awake
 * reads the configuration and the first-install flag, which Start relies on to choose providers
 * and to load or create the record. Registration and sending both loop over the provider list, so
 * before Start and after Destroy they do nothing.
 */
#include "analytics/attribution/zelvo_attribution_service.h"

#include <utility>

#include "analytics/attribution/adjust_attribution_provider.h"
#include "analytics/attribution/apple_skan_attribution_provider.h"
#include "analytics/attribution/attribution_analytics_helper.h"
#include "engine/core/time.h"
#include "framework/context/context.h"

namespace duovex::analytics {

using contracts::IOS14SKANManagedByProvider;

IOS14SKANManagedByProvider ConfiguredSkanManager() {
  namespace keys = contracts::ZelvoAttributionServiceConsts::Context;
  return framework::Context::GetInstance()
      .GetData(keys::kName, keys::kIOS14SKANManagedBy)
      .ValueOr(IOS14SKANManagedByProvider::KG_CUSTOM);
}

ZelvoAttributionService::ZelvoAttributionService(std::shared_ptr<platform::IAppleSkan> skan,
                                                 framework::Platform device_platform)
    : AbstractService("KelvraGames.Framework.Services.Attribution.ZelvoAttributionService"),
      skan_(std::move(skan)),
      platform_(device_platform) {}

void ZelvoAttributionService::Awake() {
  skan_managed_by_ = ConfiguredSkanManager();
  is_first_install_session_ = user_service_->IsFirstInstall();
}

void ZelvoAttributionService::Start() {
  CreateProviders();
  // The record and the analytics helper are ready before a provider wakes, since providers are
  // given a reference to this service and can ask it for the install time.
  LoadAppAttributionData();
  ZelvoAttributionServiceAnalyticsHelper::Init(analytics_.Get());
  for (const auto& provider : providers_) {
    provider->Awake();
    provider->Start();
  }
}

void ZelvoAttributionService::Destroy() {
  app_data_.reset();
  // The list is emptied before the providers are destroyed, so a second Destroy, or an event sent
  // from within one, finds none.
  for (const auto& provider : std::exchange(providers_, {})) provider->Destroy();
}

void ZelvoAttributionService::CreateProviders() {
  // This branch dereferences skan_, so on iOS under KG_CUSTOM it must not be null.
  if (platform_ == framework::Platform::Ios &&
      skan_managed_by_ == IOS14SKANManagedByProvider::KG_CUSTOM) {
    providers_.push_back(
        std::make_unique<AppleSKANAttributionProvider>(*this, *db_, *analytics_, *skan_));
  }
  providers_.push_back(std::make_unique<AdjustAttributionProvider>(*this, *db_, *analytics_));
}

void ZelvoAttributionService::LoadAppAttributionData() {
  using enum ZelvoAttributionSystemVersion;
  if (is_first_install_session_) {
    app_data_ = {engine::Time::UnixSeconds(), Version2};
  } else {
    app_data_ = ReadRecord<ZelvoAppAttributionData>(*db_, kPersistencyAppAttributionData);
    // A record that was read is kept as it is. A missing or unreadable one falls through to the
    // 2016 default, which is then stored for later runs.
    if (app_data_) return;
    app_data_ = {kDefaultAttributionTimestamp, Version1};
  }
  PersistRecord(*db_, kPersistencyAppAttributionData, app_data_, logger_);
}

std::int64_t ZelvoAttributionService::GetFirstInstallTimestamp() const {
  return app_data_ ? app_data_->first_install_timestamp : -1;
}

void ZelvoAttributionService::RegisterAttributionEvent(
    const std::string& provider_id, const std::string& event_key,
    const support::JsonValue& default_event_value) {
  for (const auto& provider : providers_) {
    // An id that matches no provider leaves the event unregistered, with no log line here.
    if (provider->GetProviderId() != provider_id) continue;
    provider->RegisterAttributionProviderEvent(event_key, default_event_value);
  }
}

void ZelvoAttributionService::SendAttributionEvent(const std::string& event_key,
                                                   const contracts::ObjectMap& parameters) {
  for (const auto& provider : providers_) {
    provider->SendAttributionProviderEvent(event_key, parameters);
  }
}

}  // namespace duovex::analytics
