#pragma once

#include <cstdint>
#include <optional>

#include "analytics/attribution/attribution_provider.h"

namespace duovex::platform {
class IAppleSkan;
}

namespace duovex::analytics {

// Reports the install's conversion value to the ad-network attribution of iOS. The value only ever
// rises, and stays as it is once the attribution window is over.
class AppleSKANAttributionProvider : public AbstractAttributionProvider {
 public:
  static constexpr char kProviderId[] = "APPLE-SKAN20";
  static constexpr char kPersistencyKeyAppAttributionData[] = "zelvo-skan-attr-data";
  static constexpr int kDefaultFirstTimeInstallConversionValue = 0;
  static constexpr int kDefaultAttributionWindowTimeLimit = 86400;

  AppleSKANAttributionProvider(contracts::IZelvoAttributionService& attribution_service,
                               contracts::IPersistencyService& persistency_service,
                               contracts::IAnalyticsService& analytics_service,
                               platform::IAppleSkan& skan)
      : AbstractAttributionProvider(attribution_service, persistency_service, analytics_service),
        skan_(skan) {}

  void Awake() override;
  void Start() override;
  void Destroy() override {}
  std::string GetProviderId() const override { return kProviderId; }
  bool SendAttributionProviderEvent(const std::string& event_key,
                                    const contracts::ObjectMap& parameters) override;
  void SendRevenueEvent(int amount, const std::string& iso_currency_code,
                        const contracts::ObjectMap& parameters) override;

  // Says whether the platform was given the value. Before Start it never is.
  bool SendUpdateConversionValue(int value);

  bool IsAppleSKANAttributionProviderSupportedAndEnabled() const;
  // Finding the window over also stores the install as attributed.
  bool IsAttributionWindowCompleted();
  // Seconds; negative after the window, and -1 before Start.
  std::int64_t TimeLeftInAttributionWindow() const;

 private:
  void SetConfigFromContext();
  void ProcessAppAttributionData();
  void StartAppleSKANAttributionProvider();

  // Why nothing can be sent now, which is also logged; null while the provider is active.
  const char* InactiveReason();
  void RaiseConversionValue(int value);
  bool PersistAttributionProviderDataToDisk();

  platform::IAppleSkan& skan_;
  std::optional<ZelvoAppleSKANAppAttributionProviderData> provider_data_;
  bool attribution_window_completed_ = false;
  int attribution_window_time_limit_ = kDefaultAttributionWindowTimeLimit;
};

}  // namespace duovex::analytics
