#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/services/iservice.h"
#include "support/signal.h"

namespace duovex::contracts {

class PersonalDataAccessException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a provider throws on a platform where the player can refuse access to an identifier.
class PersonalDataAccessNotAuthorizedException : public PersonalDataAccessException {
 public:
  PersonalDataAccessNotAuthorizedException(const std::string& key, const std::string& compliance)
      : PersonalDataAccessException("Access to Personal Data '" + key + "' is not authorized by '" +
                                    compliance + "' compliance implementation."),
        personal_data_key(key),
        compliance_name(compliance) {}

  std::string personal_data_key;
  std::string compliance_name;
};

struct AccessAuthorizationResult {
  bool authorized = false;
  std::optional<std::string> not_authorized_by;
};

// The source of one identifier.
class IPersonalDataAccessProvider {
 public:
  using InitializeCallback = std::function<void(bool success, std::optional<std::string> error)>;

  virtual ~IPersonalDataAccessProvider() = default;

  virtual std::string Key() const = 0;
  virtual bool HasInitializer() const = 0;
  virtual void Initialize(InitializeCallback on_complete) = 0;
  virtual std::optional<std::string> Data() = 0;
  virtual AccessAuthorizationResult IsAccessAuthorized() const = 0;
};

class DataAccessLinks;

// The one door to the identifiers that count as personal data. Nothing is cached.
class IZelvoPersonalDataAccessService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IZelvoPersonalDataAccessService";

  virtual support::Signal<>& OnServiceInitialized() = 0;
  DataAccessLinks DataLinks();
  virtual std::optional<std::string> GetData(std::string_view key) = 0;
  virtual IPersonalDataAccessProvider* GetDataAccessProvider(std::string_view key) = 0;
  // The first provider of a key stays.
  virtual void AddDataAccessProvider(std::shared_ptr<IPersonalDataAccessProvider> provider) = 0;
  virtual void RemoveDataAccessProvider(std::string_view key) = 0;
  virtual bool HasDataAccessProvider(std::string_view key) const = 0;
};

// The three built-in identifiers by name. A failed read gives null or "", depending on its source.
class DataAccessLinks {
 public:
  static constexpr char kDeviceIdKey[] = "device-id";
  static constexpr char kPlatformAdvertisingIdKey[] = "platform-advertising-id";
  static constexpr char kPlatformVendorIdKey[] = "platform-vendor-id";

  // For callers to fall back on when access is refused.
  static constexpr char kDefaultDeviceId[] = "00000000-0000-0000-0000-000000000000";
  static constexpr const char* kDefaultPlatformAdvertisingId = kDefaultDeviceId;
  static constexpr const char* kDefaultPlatformVendorId = kDefaultDeviceId;

  explicit DataAccessLinks(IZelvoPersonalDataAccessService& service) : service_(service) {}

  std::optional<std::string> DeviceId() const { return service_.GetData(kDeviceIdKey); }
  std::optional<std::string> PlatformAdvertisingId() const {
    return service_.GetData(kPlatformAdvertisingIdKey);
  }
  std::optional<std::string> PlatformVendorId() const {
    return service_.GetData(kPlatformVendorIdKey);
  }

 private:
  IZelvoPersonalDataAccessService& service_;
};

inline DataAccessLinks IZelvoPersonalDataAccessService::DataLinks() {
  return DataAccessLinks(*this);
}

}  // namespace duovex::contracts
