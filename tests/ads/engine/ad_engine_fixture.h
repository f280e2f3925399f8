#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/engine/bridge/native_message_receiver.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "ads/engine/logger.h"
#include "engine/core/settings.h"
#include "engine/scene/object.h"
#include "support/format.h"
#include "tests/ads/recording_ad_sdk.h"
#include "tests/support/engine_harness.h"

namespace duovex::ads::engine {

// A manager that has woken but not started, over the stand-in, with every format filling.
class AdEngineFixture : public ::testing::Test {
 protected:
  AdEngineFixture() {
    for (const char* format : {"banner", "interstitial", "prestitial", "rewarded"}) {
      SetOutcome(format, "fill");
    }
  }

  static void SetOutcome(const std::string& format, const std::string& outcome) {
    duovex::engine::Settings::Current().Set("ads." + format, outcome);
  }
  static void Deliver(const std::string& method, const std::string& text) {
    NativeMessageReceiver::Route(method, text);
  }

  // Starts the SDK, with warnings on, and from then on writes each ad event into `events`.
  void Start() {
    manager.InitializeSDKWithOmbrixContext(3, "app", std::nullopt);
    harness.Step();
    Logger::SetEnabled(true);
    for (const AdKind kind : support::EnumValues<AdKind>()) {
      for (const AdEventType type : support::EnumValues<AdEventType>()) {
        manager.On(kind, type).connect([this, type](AdBase& ad, const AdEventArgs& args) {
          events.push_back(support::Format("{0} {1}", ad.SlotName(), type));
          last_args = args;
        });
      }
    }
    sdk->calls.clear();
  }

  void CloseAd() {
    harness.Tap("PlaceholderAd/CloseButton");
    harness.Step(3);
  }

  test::EngineHarness harness;
  std::shared_ptr<test::RecordingAdSdk> sdk = std::make_shared<test::RecordingAdSdk>();
  OmbrixManager& manager = AddManager();
  std::vector<std::string> events;
  AdEventArgs last_args;

 private:
  OmbrixManager& AddManager() {
    NativeInterface::Attach(sdk);
    return duovex::engine::Object::Create("OmbrixManager").Add<OmbrixManager>();
  }
};

}  // namespace duovex::ads::engine
