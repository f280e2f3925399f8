#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "analytics/adapters/abstract_analytics_adapter.h"
#include "engine/scene/object.h"
#include "platform/apps_flyer/iapps_flyer.h"

namespace duovex::analytics {

class AppsFlyerSceneComponent;
class FrameControlledTaskTickerComponent;

struct KGAppsFlyerEvent {
  contracts::EventData event_values;
  std::string event_name;
};

// The adapter of the attribution SDK. It starts the SDK a frame after its own start, passes on
// revenue and the events named in its token map, and publishes the SDK's device id once there is
// one.
class AppsFlyerAdapter : public AbstractAnalyticsAdapter {
 public:
  static constexpr auto kEffectivenessDate = std::chrono::year(2021) / 8 / 1;

  explicit AppsFlyerAdapter(std::shared_ptr<platform::IAppsFlyer> sdk);
  ~AppsFlyerAdapter() override;

  platform::IAppsFlyer& Sdk() const { return *sdk_; }

  std::string GetImplementationId() const override;
  bool IsFullyiOS14Compliant() const override { return true; }
  void Start() override;
  void OnServiceReady() override;

  void TrackEvent(const std::string& event_name, const contracts::EventData& event_data) override;
  void TrackRevenue(int amount, const contracts::EventData& parameters) override;
  // Holds a KGAppsFlyerEvent.
  std::any CreateServerRevenueEvent(int amount, const contracts::EventData& parameters) override;
  void AddConfigFromContext(const std::string&, contracts::PayloadFunction) override {}
  void RemoveConfigFromContext(const std::string&) override {}
  void DestroyAnalyticsData() override {}
  void Enable(bool enabled) override;

  static bool CanSkipAppsFlyerInitialization() { return false; }

  // Both say whether their work is done. Android has no token to register.
  static bool SendPushNotificationToken() { return true; }
  bool SendAttributionId();

 private:
  static KGAppsFlyerEvent CreatePurchase(int amount, const contracts::EventData& parameters);

  bool ReadSettings();
  void StartSdk();

  std::shared_ptr<platform::IAppsFlyer> sdk_;
  std::string dev_key_;
  std::optional<std::string> app_id_;
  std::optional<bool> skip_ios_notification_registration_ = false;
  contracts::EventTokenMap custom_event_token_map_;  // Only the keys count.
  engine::Handle<engine::Object> game_object_;
  engine::Handle<AppsFlyerSceneComponent> scene_component_;
  engine::Handle<FrameControlledTaskTickerComponent> task_manager_;
  bool is_attribution_id_sent_ = false;
};

}  // namespace duovex::analytics
