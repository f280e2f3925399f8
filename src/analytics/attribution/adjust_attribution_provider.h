#pragma once

#include <optional>

#include "analytics/attribution/attribution_provider.h"

namespace duovex::analytics {

// Declines every event. Where Adjust manages the conversion value, it reports Adjust's updates; it
// learns that only from SetConfigFromContext, which neither Awake nor Start calls.
class AdjustAttributionProvider : public AbstractAttributionProvider {
 public:
  static constexpr char kProviderId[] = "ADJUST";
  static constexpr char kPersistencyKeyAppAttributionData[] = "zelvo-adjust-attr-data";

  using AbstractAttributionProvider::AbstractAttributionProvider;

  void Awake() override {}
  void Start() override;
  void Destroy() override { updates_.Disconnect(); }
  std::string GetProviderId() const override { return kProviderId; }
  bool SendAttributionProviderEvent(const std::string&, const contracts::ObjectMap&) override {
    return false;
  }
  void SendRevenueEvent(int, const std::string&, const contracts::ObjectMap&) override {}

  void SetConfigFromContext();

  static ZelvoAppAttributionProviderData GetInitialAttributionProviderData();
  static ZelvoAdjustAppAttributionProviderData GetOldInstallAttributionProviderData();
  bool PersistAttributionProviderDataToDisk();

 private:
  std::optional<ZelvoAdjustAppAttributionProviderData> provider_data_;
  bool ios14_skan_managed_by_adjust_ = false;
  support::ScopedConnection updates_;
};

}  // namespace duovex::analytics
