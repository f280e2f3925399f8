/*
 * Answers questions about the running app through one cached object, which Source creates when
 * first asked. Its kind depends on whether a runtime has been handed in by then, and it stays
 * until SetPlatformApplicationInfo replaces or clears it.
 */
#include "framework/infra/application_info.h"

#include <exception>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "framework/app/core_consts.h"
#include "framework/context/context.h"
#include "framework/errors/kg_exception_helper.h"
#include "framework/infra/android_runtime.h"

namespace duovex::framework {
namespace {

struct PlatformObject {
  std::unique_ptr<IApplicationInfo> info;
};

// A failed lookup costs only the locale, which falls back to "en_US", while a failed build number
// stops the construction.
std::string ReadLocale(const platform::IAndroidRuntime& runtime) {
  try {
    const auto locale = runtime.DefaultLocale();
    return locale.language + "_" + locale.country;
  } catch (const std::exception&) {
    return std::string(DefaultApplicationInfo::kDefaultLocale);
  }
}

int ReadBuildNumber(const platform::IAndroidRuntime& runtime) {
  try {
    return runtime.PackageVersionCode();
  } catch (const std::exception&) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kGenericException,
                                             "unable to obtain package info");
  }
}

}  // namespace

std::string DefaultApplicationInfo::Version() const { return engine::Runtime::Version(); }

std::string DefaultApplicationInfo::BundleIdentifier() const {
  return engine::Runtime::Identifier();
}

std::string DefaultApplicationInfo::ApplicationId() const {
  // Looked up on each call, so an id stored after an earlier failure is found.
  const AnyValue id =
      Context::GetInstance().GetData(CoreConsts::Context::kName, CoreConsts::Context::kKeyAppId);
  if (id.IsNull()) {
    throw KGExceptionHelper::CreateException(
        KGCoreErrors::kServiceParametersAreNotSetInContext,
        "Missing ApplicationId in context. Must be added using context name "
        "CoreConsts.Context.Name and key CoreConsts.Context.KeyAppId.");
  }
  return id.As<std::string>();
}

// Both values are copied out here and the runtime is not kept, so later queries do not depend on
// its lifetime.
AndroidApplicationInfo::AndroidApplicationInfo(const platform::IAndroidRuntime& runtime)
    : locale_(ReadLocale(runtime)), build_number_(ReadBuildNumber(runtime)) {}

void ApplicationInfo::SetPlatformApplicationInfo(std::unique_ptr<IApplicationInfo> info) {
  engine::Singleton<PlatformObject>().info = std::move(info);
}

IApplicationInfo& ApplicationInfo::Source() {
  // A reference to the holder's own pointer, so the assignments below fill the cache. If building
  // the Android object throws, the pointer stays null and the next query tries again.
  auto& info = engine::Singleton<PlatformObject>().info;
  if (info) return *info;
  if (const auto* runtime = AndroidRuntime::Get()) {
    info = std::make_unique<AndroidApplicationInfo>(*runtime);
  } else {
    info = std::make_unique<DefaultApplicationInfo>();
  }
  return *info;
}

}  // namespace duovex::framework
