/*
 * Holds the state behind the personal data queries: a map of shared providers and a list of the
 * keys still waiting for initialisation. Adding may fill both, removing touches the map alone, and
 * Start works the list down until the ready signal can be raised. Destroy ends the lifetime that
 * guards the providers' callbacks.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/consent/izelvo_personal_data_access_service.h"
#include "framework/services/abstract_service.h"
#include "platform/device_ids/idevice_ids.h"
#include "support/lifetime.h"

namespace duovex::consent {

// Starts with the device, advertising and vendor ids, and is ready once each provider that needs
// it has been initialised, successfully or not. Main thread only.
class ZelvoPersonalDataAccessService : public framework::AbstractService,
                                       public contracts::IZelvoPersonalDataAccessService {
 public:
  using Provider = contracts::IPersonalDataAccessProvider;

  ZelvoPersonalDataAccessService(std::shared_ptr<platform::IDeviceIds> ids,
                                 std::shared_ptr<platform::IAppSetIdPlugin> app_set);

  static constexpr bool IsValidPlatform() { return true; }

  void Start() override;
  void Destroy() override { lifetime_.End(); }

  support::Signal<>& OnServiceInitialized() override { return on_initialized_; }
  std::optional<std::string> GetData(std::string_view key) override;
  // The pointer is borrowed from the map, and removing the provider may destroy it, so it should
  // not be kept. Null for an unknown key.
  Provider* GetDataAccessProvider(std::string_view key) override;
  // Only the start step initialises providers.
  void AddDataAccessProvider(std::shared_ptr<Provider> provider) override;
  void RemoveDataAccessProvider(std::string_view key) override {
    providers_.erase(std::string(key));
  }
  bool HasDataAccessProvider(std::string_view key) const override {
    return providers_.contains(key);
  }

 private:
  void InitializeProviders();
  void OnProviderInitialized(const std::string& key, bool success,
                             const std::optional<std::string>& error);

  std::shared_ptr<platform::IDeviceIds> ids_;
  std::shared_ptr<platform::IAppSetIdPlugin> app_set_;
  // The transparent comparator lets find and contains take a string_view without building a
  // string.
  std::map<std::string, std::shared_ptr<Provider>, std::less<>> providers_;
  // Keys rather than pointers, so a lookup shows whether the provider is still there.
  std::vector<std::string> initializing_;
  support::Signal<> on_initialized_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::consent
