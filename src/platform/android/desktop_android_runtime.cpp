/*
 * Passes each question on to the engine or to std::filesystem and keeps no state, so an answer is
 * as fresh as its source.
 */
#include "platform/android/desktop_android_runtime.h"

#include <filesystem>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "support/text.h"

namespace duovex::platform {

IAndroidRuntime::Locale DesktopAndroidRuntime::DefaultLocale() const {
  // "pt_BR" gives {"pt", "BR"}; "pt" alone leaves the country empty.
  const auto pieces = support::Split(engine::Device::Locale(), "_");
  return {pieces[0], pieces.size() > 1 ? pieces[1] : ""};
}

int DesktopAndroidRuntime::PackageVersionCode() const { return engine::Runtime::BuildNumber(); }

std::string DesktopAndroidRuntime::RootDirectory() const { return "/"; }

std::string DesktopAndroidRuntime::DataDirectory() const {
  return std::filesystem::absolute(engine::Runtime::DataFolder());
}

// Throws std::filesystem::filesystem_error for a path that cannot be queried.
std::int64_t DesktopAndroidRuntime::AvailableBytes(const std::string& path) const {
  return static_cast<std::int64_t>(std::filesystem::space(path).available);
}

}  // namespace duovex::platform
