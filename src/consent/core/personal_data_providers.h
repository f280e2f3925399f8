#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "contracts/consent/izelvo_personal_data_access_service.h"
#include "platform/device_ids/idevice_ids.h"

// The three identifiers as Android gives them. Access is always authorised there. A failed read is
// logged and gives null or "", never an exception.
namespace duovex::consent {

class AndroidDataAccessProvider : public contracts::IPersonalDataAccessProvider {
 public:
  explicit AndroidDataAccessProvider(std::shared_ptr<platform::IDeviceIds> ids)
      : ids_(std::move(ids)) {}

  bool HasInitializer() const override { return false; }
  void Initialize(InitializeCallback on_complete) override {
    if (on_complete) on_complete(true, std::nullopt);
  }
  contracts::AccessAuthorizationResult IsAccessAuthorized() const override { return {true}; }

 protected:
  std::shared_ptr<platform::IDeviceIds> ids_;
};

class DeviceIdAccessProvider : public AndroidDataAccessProvider {
 public:
  using AndroidDataAccessProvider::AndroidDataAccessProvider;

  std::string Key() const override { return contracts::DataAccessLinks::kDeviceIdKey; }
  std::optional<std::string> Data() override;
};

// Empty when the player has limited ad tracking.
class PlatformAdvertisingIdAccessProvider : public AndroidDataAccessProvider {
 public:
  using AndroidDataAccessProvider::AndroidDataAccessProvider;

  std::string Key() const override { return contracts::DataAccessLinks::kPlatformAdvertisingIdKey; }
  std::optional<std::string> Data() override;
};

// The App Set ID, or without that plugin the system's "android_id".
class PlatformVendorIdAccessProvider : public AndroidDataAccessProvider {
 public:
  PlatformVendorIdAccessProvider(std::shared_ptr<platform::IDeviceIds> ids,
                                 std::shared_ptr<platform::IAppSetIdPlugin> app_set)
      : AndroidDataAccessProvider(std::move(ids)), app_set_(std::move(app_set)) {}

  // Gives the load a head start. Call it when the app loads, before any service.
  static void PreloadAppSetId(platform::IAppSetIdPlugin& app_set);

  std::string Key() const override { return contracts::DataAccessLinks::kPlatformVendorIdKey; }
  bool HasInitializer() const override { return app_set_ != nullptr; }
  // Waits, without a limit, until the plugin has loaded or failed.
  void Initialize(InitializeCallback on_complete) override;
  std::optional<std::string> Data() override;

 private:
  std::shared_ptr<platform::IAppSetIdPlugin> app_set_;
};

}  // namespace duovex::consent
