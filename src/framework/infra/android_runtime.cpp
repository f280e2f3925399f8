/*
 * Keeps the runtime in one process-wide holder that shares its ownership.
 */
#include "framework/infra/android_runtime.h"

#include <utility>

#include "engine/core/singleton.h"
#include "framework/infra/application_info.h"

namespace duovex::framework {
namespace {

struct HandedIn {
  std::shared_ptr<const platform::IAndroidRuntime> runtime;
};

}  // namespace

void AndroidRuntime::Set(std::shared_ptr<const platform::IAndroidRuntime> runtime) {
  engine::Singleton<HandedIn>().runtime = std::move(runtime);
  // Drops the object built from the earlier runtime; the next ApplicationInfo query builds one
  // from the new runtime.
  ApplicationInfo::SetPlatformApplicationInfo(nullptr);
}

const platform::IAndroidRuntime* AndroidRuntime::Get() {
  return engine::Singleton<HandedIn>().runtime.get();
}

}  // namespace duovex::framework
