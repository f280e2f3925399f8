/*
 * Answers the attribution calls away from iOS by logging one warning for each, tagged with the
 * method's name. The conversion value is dropped, and Test keeps the interface's 0 without a
 * warning.
 */
#include "platform/skan/desktop_apple_skan.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/core/console.h"

namespace duovex::platform {
namespace {

void WarnNotNative(std::string_view call) {
  engine::Console::LogWarning(fmt::format(
      "[Zelvo_AppleSKAN_{}] Native call cannot be executed besides an actual iOS device.", call));
}

}  // namespace

bool DesktopAppleSkan::IsSupported() {
  WarnNotNative("IsSupported");
  // A caller that checks for support first still goes on to the other calls, so their warnings
  // show too.
  return true;
}

void DesktopAppleSkan::UpdateConversionValue(int /*conversion_value*/) {
  WarnNotNative("UpdateConversionValue");
}

void DesktopAppleSkan::RegisterAppForAdNetworkAttribution() {
  WarnNotNative("RegisterAppForAdNetworkAttribution");
}

}  // namespace duovex::platform
