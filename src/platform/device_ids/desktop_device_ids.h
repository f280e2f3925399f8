#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device_ids/idevice_ids.h"
#include "support/json.h"

namespace duovex::platform {

// Stands in for a phone's identifiers with random ones, kept in "device_ids.json" in the data
// folder. They say nothing about the machine. The App Set ID is there as soon as it is asked for.
class DesktopDeviceIds : public IDeviceIds, public IAppSetIdPlugin {
 public:
  static constexpr char kFileName[] = "device_ids.json";
  static constexpr std::uintmax_t kLargestFile = 64 << 10;

  explicit DesktopDeviceIds(const std::filesystem::path& data_folder);

  std::optional<std::string> GetAndroidID() override { return GetSecureAndroidId(); }
  AdvertisingIdInfo GetAdvertisingIdInfo() override { return {Id("advertisingId")}; }
  std::optional<std::string> GetSecureAndroidId() override;

  void PreLoad() override { loaded_ = true; }
  bool IsLoaded() override { return loaded_; }
  bool IsFailed() override { return false; }
  Scope GetScope() override { return loaded_ ? Scope::Developer : Scope::Unknown; }
  std::optional<std::string> GetId() override;

 private:
  // A UUID, made and saved on first use.
  std::string Id(const std::string& name);

  std::filesystem::path file_;
  std::optional<support::JsonValue> ids_;
  // Set when the file is there but cannot be read: new ids then last only this session.
  bool left_alone_ = false;
  bool loaded_ = false;
};

}  // namespace duovex::platform
