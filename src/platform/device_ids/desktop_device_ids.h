#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device_ids/idevice_ids.h"
#include "support/background_file_writer.h"
#include "support/json.h"

namespace duovex::platform {

// Stands in for a phone's identifiers with random ones, kept in "device_ids.json" in the data
// folder. They say nothing about the machine. The App Set ID is there as soon as it is asked for.
// New ids are written on a thread of their own, which a pause and the quit wait for.
class DesktopDeviceIds : public IDeviceIds, public IAppSetIdPlugin {
 public:
  static constexpr char kFileName[] = "device_ids.json";
  static constexpr std::uintmax_t kLargestFile = 64 << 10;

  explicit DesktopDeviceIds(const std::filesystem::path& data_folder);
  // Waits for the file, and logs a failure.
  ~DesktopDeviceIds() override;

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
  void Save();
  void LogFailures();

  std::filesystem::path file_;
  std::optional<support::JsonValue> ids_;
  // What the file held when it was read.
  std::optional<std::string> on_disk_;
  std::optional<support::BackgroundFileWriter> writer_;
  // Set when the file is there but cannot be read: new ids then last only this session.
  bool left_alone_ = false;
  bool loaded_ = false;
};

}  // namespace duovex::platform
