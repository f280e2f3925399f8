/*
 * Passes the conversion value updates that Adjust publishes on to the attribution analytics, where
 * Adjust is configured as their manager. SetConfigFromContext has to run before Start, which reads
 * the flag once to decide whether to subscribe.
 */
#include "analytics/attribution/adjust_attribution_provider.h"

#include "analytics/attribution/attribution_analytics_helper.h"
#include "analytics/attribution/zelvo_attribution_service.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/analytics/implementation_events.h"

namespace duovex::analytics {
namespace {

// Other event types arrive on the same signal and are skipped by the null cast. The two -1
// arguments go out as the time left in the window and the estimated attribution time.
void ReportUpdate(const contracts::AnalyticsImplementationEvent& event) {
  using Update = contracts::AdjustIOS14SKANConversionValueUpdateEvent;
  if (const auto* update = dynamic_cast<const Update*>(&event)) {
    ZelvoAttributionServiceAnalyticsHelper::
        TrackAttributionSKANMethodUpdateConversionValueSuccessEvent(
            update->ios14_skan_conversion_value, -1, -1);
  }
}

}  // namespace

void AdjustAttributionProvider::Start() {
  logger_.Debug("Starting AdjustAttributionProvider");
  if (ios14_skan_managed_by_adjust_) {
    updates_ = analytics_service_.ImplementationEventDelegate().connect(&ReportUpdate);
  }
}

void AdjustAttributionProvider::SetConfigFromContext() {
  ios14_skan_managed_by_adjust_ =
      ConfiguredSkanManager() == contracts::IOS14SKANManagedByProvider::ADJUST;
}

// Only the id is set; the other fields keep their defaults.
ZelvoAppAttributionProviderData AdjustAttributionProvider::GetInitialAttributionProviderData() {
  return {.attribution_provider_id = kProviderId};
}

ZelvoAdjustAppAttributionProviderData
AdjustAttributionProvider::GetOldInstallAttributionProviderData() {
  return {{kProviderId, kDefaultAttributionTimestamp, ZelvoAttributionStatus::Attributed}};
}

bool AdjustAttributionProvider::PersistAttributionProviderDataToDisk() {
  return PersistRecord(persistency_service_, kPersistencyKeyAppAttributionData, provider_data_,
                       logger_);
}

}  // namespace duovex::analytics
