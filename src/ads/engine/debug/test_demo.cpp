#include "ads/engine/debug/test_demo.h"

#include <exception>
#include <optional>
#include <string>

#include "ads/engine/debug/commons.h"
#include "ads/engine/debug/display.h"
#include "ads/engine/debug/menu/ombrix_ui_manager.h"
#include "ads/engine/debug/menu/ombrix_ui_settings_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "support/format.h"

namespace duovex::ads::engine::debug {
namespace {

using support::Format;
using ui::Console;

// An inch more than a banner asks of a tablet.
constexpr float kLargestPhoneInches = 7;

OmbrixContext MakeContext() {
  UserContext user;
  std::optional<PlumoContext> plumo;
  if (OmbrixUISettingsManager::PlumoEnabled()) {
    plumo.emplace(TestDemo::kPlumoDefaultAppBundle, OmbrixUIManager::PlumoConfig());
  }
  TAUQContext tauq;
  tauq.AddAttribute("name", "OMBRIX_DEMO");
  tauq.AddAttribute("version", std::string(AdsRunner::kPluginVersion));
  tauq.AddAttribute("engine_version", ui::Runtime::Version());
  return OmbrixContext(user, plumo, tauq);
}

}  // namespace

void TestDemo::Start() {
  try {
    StartAdEngine();
  } catch (const std::exception& error) {
    Console::LogError(error.what());
  }
}

void TestDemo::StartAdEngine() {
  Facade().Pause();
  Console::Log("Testing: OmbrixManager.Instance.Pause.");
  Facade().Resume();
  Console::Log("Testing: OmbrixManager.Instance.Resume.");

  ombrix_instance_ = Facade();
  OmbrixUISettingsManager::SetSettingsFromPrefs();
  Subscribe();
  const bool tablet = Display::Current().Facts().DiagonalInches() > kLargestPhoneInches;
  ombrix_instance_->InitializeSDKWithOmbrixContext(
      tablet ? kClientIdAndroidTablet : kClientIdAndroidPhone, MakeContext());
}

void TestDemo::Subscribe() {
  OmbrixManager& facade = *ombrix_instance_;
  connections_ += facade.OnSDKInitialized().connect([&facade](SDK sdk, const std::string& message) {
    Console::Log(Format("{0} Initialized. Message: {1} and IsInitialized: {2}", sdk, message,
                        facade.IsInitialized()));
  });
  connections_ += facade.OnDidTrackImpression().connect([](const auto& json, const auto& source) {
    Console::Log(Format("Impression Data: {0} and Source: {1}", json, source));
  });
  connections_ += facade.OnMakeTrackCall().connect(
      [](const TrackContext& context) { Console::Log(Format("TrackContext: {0}", context)); });
}

void TestDemo::Dispose() {
  Console::Log("TestDemo::Dispose()");
  if (ombrix_instance_) ombrix_instance_->Dispose();
  ombrix_instance_ = nullptr;
}

}  // namespace duovex::ads::engine::debug
