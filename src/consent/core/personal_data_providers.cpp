/*
 * Reads the Android identifiers and turns exceptions into a logged fallback value. Each Data
 * method passes its read to ReadOr together with the fallback that callers get on failure. The
 * vendor id has two sources: with the App Set ID plugin it must first be loaded, by a coroutine
 * that polls the plugin, while without it the system id is read directly and initialisation
 * succeeds immediately.
 */
#include "consent/core/personal_data_providers.h"

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "framework/errors/exceptions.h"
#include "framework/logging/logger.h"
#include "framework/scene/scene_attachment.h"

namespace duovex::consent {
namespace {

using platform::IAppSetIdPlugin;
using Value = std::optional<std::string>;

constexpr double kPollSeconds = 0.05;

framework::Logger& Log(std::string_view provider) {
  return framework::Logger::Factory::Create(fmt::format(
      "KelvraGames.Framework.Core.Compliance.Services.PersonalDataAccess.{}AccessProvider",
      provider));
}

// The read may throw to signal failure, and callers use that for missing values too. Only types
// derived from std::exception are caught.
template <class Read>
Value ReadOr(Value fallback, const framework::Logger& log, std::string_view failure, Read read) {
  try {
    return read();
  } catch (const std::exception& error) {
    log.Fatal(failure, error);
    return fallback;
  }
}

void ReportPreloadFailure(const std::exception& error) {
  engine::Console::Log("AppSetID preload has failed.");
  engine::Console::LogException(error);
}

// A plugin that throws counts as failed, since start-up is waiting for one answer or the other.
engine::Routine LoadAppSetId(
    std::shared_ptr<IAppSetIdPlugin> plugin,
    contracts::IPersonalDataAccessProvider::InitializeCallback on_complete) {
  Value failure;
  try {
    plugin->PreLoad();
    // Loaded is tested before failed and before any wait, so an earlier preload that has finished
    // costs no delay. A load that takes 0.12 seconds is noticed at the fourth check, about 0.15
    // seconds in.
    while (!plugin->IsLoaded()) {
      if (plugin->IsFailed()) {
        failure = "Failed with internal native exception. Please check logs.";
        break;
      }
      co_await engine::RealSeconds(kPollSeconds);
    }
  } catch (const std::exception& error) {
    ReportPreloadFailure(error);
    failure = fmt::format("Failed with system exception: {}", error.what());
  }
  // Kept outside the try block, so an exception from the callback is not mistaken for a plugin
  // failure. With no failure text this passes true and null; otherwise false and the text.
  if (on_complete) on_complete(!failure, failure);
}

}  // namespace

// A failed read gives null here, whereas the advertising id gives an empty string.
Value DeviceIdAccessProvider::Data() {
  return ReadOr(std::nullopt, Log("DeviceId"), "Error getting Android device id.",
                [this] { return ids_->GetAndroidID(); });
}

Value PlatformAdvertisingIdAccessProvider::Data() {
  const auto read = [this] {
    const platform::AdvertisingIdInfo info = ids_->GetAdvertisingIdInfo();
    // Checked before the limit flag, so a missing id is logged as an error even when tracking is
    // limited. The caller gets an empty string in both cases.
    if (!info.id) throw framework::NullReferenceException("The advertising id is missing.");
    return info.limit_ad_tracking ? "" : *info.id;
  };
  return ReadOr("", Log("PlatformAdvertisingId"), "Error getting Android Platform Advertising Id.",
                read);
}

// An exception is only logged, so app loading carries on. LoadAppSetId calls PreLoad again later
// and reports the outcome to its callback.
void PlatformVendorIdAccessProvider::PreloadAppSetId(IAppSetIdPlugin& app_set) {
  try {
    app_set.PreLoad();
  } catch (const std::exception& error) {
    ReportPreloadFailure(error);
  }
}

void PlatformVendorIdAccessProvider::Initialize(InitializeCallback on_complete) {
  if (!app_set_) return AndroidDataAccessProvider::Initialize(std::move(on_complete));
  framework::SceneAttachment::AttachCoroutine(LoadAppSetId(app_set_, std::move(on_complete)));
}

// The fallback depends on the source: null for the system id, an empty string for the App Set ID.
Value PlatformVendorIdAccessProvider::Data() {
  const framework::Logger& log = Log("PlatformVendorId");
  if (!app_set_) {
    return ReadOr(std::nullopt, log, "Error getting Android IDFV - ANDROID_ID.",
                  [this] { return ids_->GetSecureAndroidId(); });
  }
  return ReadOr("", log, "Error getting Android IDFV - AppSetID.", [&] {
    const IAppSetIdPlugin::Scope scope = app_set_->GetScope();
    const Value id = app_set_->GetId();
    // The scope affects only the log. An id with Application scope is still returned after the
    // warning.
    if (scope == IAppSetIdPlugin::Scope::Application) {
      log.Warn("AppSetID scope is Application which is not accepted on Production.");
    } else if (scope == IAppSetIdPlugin::Scope::Developer) {
      log.Debug("AppSetID scope is Developer.");
    }
    // Thrown for ReadOr to catch, so a null id is logged and becomes an empty string.
    if (!id) throw framework::Exception("AppSetID query has failed with unknown reason.");
    return id;
  });
}

}  // namespace duovex::consent
