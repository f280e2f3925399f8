#pragma once

#include <filesystem>
#include <memory>
#include <string>

// How the SDK reads the device. Each provider asks the engine unless it has been replaced.
namespace duovex::analytics {

class ISystemInfo {
 public:
  virtual ~ISystemInfo() = default;
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
};

class AppSystemInfo {
 public:
  static const ISystemInfo& Current();
  static void SetCurrent(std::unique_ptr<ISystemInfo> provider);
};

class IPathProvider {
 public:
  virtual ~IPathProvider() = default;
  virtual std::filesystem::path GetPersistentDataPath() const = 0;
  virtual std::filesystem::path GetDataPath() const = 0;
};

class PathProvider {
 public:
  static std::filesystem::path PersistentDataPath();
  static std::filesystem::path DataPath();
  static void SetInstance(std::unique_ptr<IPathProvider> provider);
};

}  // namespace duovex::analytics
