/*
 * Declares the service that knows when the app was installed and stands between callers and the
 * attribution providers. Its calls follow a life cycle: Awake fixes the configuration, Start
 * builds the providers and the record, and Destroy clears both. Providers get references to this
 * object and to its services, so they must not outlive it.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "analytics/attribution/attribution_provider.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/analytics/izelvo_attribution_service.h"
#include "contracts/online/iuser_service.h"
#include "framework/infra/device_info.h"
#include "framework/services/abstract_service.h"

namespace duovex::platform {
class IAppleSkan;
}

namespace duovex::analytics {

// Who manages the conversion value on iOS: we do, unless the context says otherwise.
contracts::IOS14SKANManagedByProvider ConfiguredSkanManager();

// Records the first install, and owns the attribution providers. Only on iOS is there one that
// sends anything.
class ZelvoAttributionService : public framework::AbstractService,
                                public contracts::IZelvoAttributionService {
 public:
  static constexpr char kPersistencyAppAttributionData[] = "zelvo-attribution-app-data";

  // The platform can be passed in place of the device's own. The skan object is used on iOS alone,
  // and there only under KG_CUSTOM.
  explicit ZelvoAttributionService(
      std::shared_ptr<platform::IAppleSkan> skan,
      framework::Platform device_platform = framework::DeviceInfo::Platform());

  void Awake() override;
  void Start() override;
  void Destroy() override;

  support::Signal<const std::string&>& OnApplicationAttributionSignalSent() override {
    return on_signal_sent_;
  }
  bool IsFirstInstallSession() const override { return is_first_install_session_; }
  // Gives -1 while there is no record, which is the case before Start and after Destroy.
  std::int64_t GetFirstInstallTimestamp() const override;
  void RegisterAttributionEvent(const std::string& provider_id, const std::string& event_key,
                                const support::JsonValue& default_event_value) override;
  void SendAttributionEvent(const std::string& event_key,
                            const contracts::ObjectMap& parameters = {}) override;

  // Refers to the member itself, so Destroy empties what the caller sees.
  const std::optional<ZelvoAppAttributionData>& AppAttributionData() const { return app_data_; }

 private:
  void CreateProviders();
  void LoadAppAttributionData();

  framework::ServiceDependency<contracts::IPersistencyService> db_{this};
  framework::ServiceDependency<contracts::IUserService> user_service_{this};
  framework::ServiceDependency<contracts::IAnalyticsService> analytics_{this};

  std::shared_ptr<platform::IAppleSkan> skan_;
  framework::Platform platform_;
  // Declared after the services and skan_, so that it is destroyed before them. Its order is the
  // order in which providers start and receive events.
  std::vector<std::unique_ptr<IAttributionProvider>> providers_;
  std::optional<ZelvoAppAttributionData> app_data_;
  bool is_first_install_session_ = false;
  contracts::IOS14SKANManagedByProvider skan_managed_by_ =
      contracts::IOS14SKANManagedByProvider::KG_CUSTOM;
  support::Signal<const std::string&> on_signal_sent_;
};

}  // namespace duovex::analytics
