#include "analytics/sdk/providers.h"

#include <utility>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "engine/io/resources.h"

namespace duovex::analytics {
namespace {

class EngineSystemInfo : public ISystemInfo {
 public:
  std::string DeviceModel() const override { return engine::Device::Model(); }
  std::string OperatingSystem() const override { return engine::Device::OperatingSystem(); }
};

class EnginePathProvider : public IPathProvider {
 public:
  std::filesystem::path GetPersistentDataPath() const override {
    return engine::Runtime::DataFolder();
  }
  std::filesystem::path GetDataPath() const override { return engine::Resources::Folder(); }
};

struct Providers {
  std::unique_ptr<ISystemInfo> system_info = std::make_unique<EngineSystemInfo>();
  std::unique_ptr<IPathProvider> paths = std::make_unique<EnginePathProvider>();
};

Providers& InUse() { return engine::Singleton<Providers>(); }

}  // namespace

const ISystemInfo& AppSystemInfo::Current() { return *InUse().system_info; }

void AppSystemInfo::SetCurrent(std::unique_ptr<ISystemInfo> provider) {
  InUse().system_info = std::move(provider);
}

std::filesystem::path PathProvider::PersistentDataPath() {
  return InUse().paths->GetPersistentDataPath();
}

std::filesystem::path PathProvider::DataPath() { return InUse().paths->GetDataPath(); }

void PathProvider::SetInstance(std::unique_ptr<IPathProvider> provider) {
  InUse().paths = std::move(provider);
}

}  // namespace duovex::analytics
