// Opens the ad engine's debug menu over the stand-in SDK. See docs/ad-debug-menu.md.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/debug/debug_scene.h"
#include "engine/engine.h"
#include "platform/ad_sdk/desktop_ad_sdk.h"

namespace {

duovex::engine::EngineOptions MenuOptions() {
  auto options = duovex::engine::EngineOptions::FromEnvironment();
  options.title = "Duovex ad debug menu";
  options.window_icon = "art/window_icon.svg";
  // A folder of its own leaves the player's data alone, and lets the game run at the same time.
  options.data_folder += "-ad-debug";
  for (const char* format : {"banner", "interstitial", "prestitial", "rewarded", "customContent"}) {
    options.settings.Set(std::string("ads.") + format, "fill");
  }
  // Offline nothing would fill, whatever the machine's interfaces.
  options.settings.Set("device.network", "online");
  options.settings.Merge(options.data_folder / "settings.json");
  return options;
}

}  // namespace

int main() {
  using namespace duovex;
  try {
    engine::Engine engine(MenuOptions());
    ads::engine::NativeInterface::Attach(std::make_shared<platform::DesktopAdSdk>());
    ads::engine::debug::BuildDebugScene().ShowMenu();
    engine.Run();
  } catch (const std::exception& error) {
    std::cerr << "The ad debug menu cannot start: " << error.what() << "\n";
    return EXIT_FAILURE;
  }
}
