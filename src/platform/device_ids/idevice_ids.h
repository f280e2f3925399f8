#pragma once

#include <optional>
#include <string>

namespace duovex::platform {

struct AdvertisingIdInfo {
  std::optional<std::string> id;
  bool limit_ad_tracking = false;
};

// The identifiers that a phone hands out at once. Any call may throw.
class IDeviceIds {
 public:
  virtual ~IDeviceIds() = default;

  virtual std::optional<std::string> GetAndroidID() = 0;
  virtual AdvertisingIdInfo GetAdvertisingIdInfo() = 0;
  // The secure setting "android_id".
  virtual std::optional<std::string> GetSecureAndroidId() = 0;
};

// The App Set ID, which a developer's apps on one device share. It has to be loaded first, and
// every load ends as loaded or failed. Any call may throw.
class IAppSetIdPlugin {
 public:
  enum class Scope { Unknown = 0, Application = 1, Developer = 2 };

  virtual ~IAppSetIdPlugin() = default;

  virtual void PreLoad() = 0;
  virtual bool IsLoaded() = 0;
  virtual bool IsFailed() = 0;
  virtual Scope GetScope() = 0;
  virtual std::optional<std::string> GetId() = 0;
};

}  // namespace duovex::platform
