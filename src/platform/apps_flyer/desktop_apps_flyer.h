#pragma once

#include <string>

#include "platform/apps_flyer/iapps_flyer.h"

namespace duovex::platform {

// Stands in for the attribution SDK. It contacts nobody and discards the events. Once started it
// has an id, kept in the preferences, and reports the install as organic in the next frame.
class DesktopAppsFlyer : public IAppsFlyer {
 public:
  static constexpr char kIdKey[] = "attributionStandIn_id";

  void InitSdk(const std::string& dev_key, const Text& app_id,
               IAppsFlyerConversionData& receiver) override;
  void StartSdk() override;
  void SetCustomerUserId(const Text& /*id*/) override {}
  std::string GetAppsFlyerId() const override { return id_; }
  void SendEvent(const std::string& /*name*/, const EventValues& /*values*/) override {}
  std::optional<CallbackData> ParseCallbackText(const std::string& text) const override;

 private:
  IAppsFlyerConversionData* receiver_ = nullptr;
  std::string id_;
};

}  // namespace duovex::platform
