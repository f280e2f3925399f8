#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/debug/commons.h"
#include "ads/engine/debug/debug_scene.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/core/settings.h"
#include "engine/io/preferences.h"
#include "support/text.h"
#include "tests/ads/recording_ad_sdk.h"
#include "tests/support/engine_harness.h"

namespace duovex::ads::engine::debug {

// The debug scene over the stand-in, with every format filling.
class DebugMenuFixture : public ::testing::Test {
 protected:
  static void SetOutcome(const std::string& format, const std::string& outcome) {
    ui::Settings::Current().Set("ads." + format, outcome);
  }

  // Builds the scene from `documents`, opens the menu and lets the ad engine start.
  void Open() {
    SetOutcome("banner", "fill");
    SetOutcome("interstitial", "fill");
    sdk = std::make_shared<test::RecordingAdSdk>();
    NativeInterface::Attach(sdk);
    BuildDebugScene(documents).ShowMenu();
    harness.Step(3);
  }

  void Reopen() {
    harness.Restart();
    Open();
  }

  // Opens the menu on a tree with one leaf, and that leaf's screen.
  void OpenScreen(const std::string& type, const std::string& slot) {
    documents.slot_tree =
        R"({"Leaf": {"type": ")" + type + R"(", "ad_slot_name": ")" + slot + "\"}}";
    Open();
    sdk->calls.clear();
    Tap("List/Leaf");
  }

  // Lets the SDK's answers arrive too.
  void Tap(const std::string& path) {
    harness.Tap(path);
    harness.Step(3);
  }

  void Type(const std::string& field, const std::string& text) {
    harness.Get(field).Get<ui::InputField>()->SetValue(text);
  }

  // Empty when no such label is on screen.
  std::string TextAt(const std::string& path) {
    const ui::Object* object = harness.Find(path);
    return object ? object->GetInChildren<ui::Text>()->text : "";
  }

  std::vector<std::string> Cells() {
    std::vector<std::string> labels;
    for (const OmbrixCell* cell : ui::Scene::Root().GetAllInChildren<OmbrixCell>()) {
      if (cell->Owner().ActiveInHierarchy()) labels.push_back(cell->primary_label->text);
    }
    return labels;
  }

  // The labels of the buttons that can be pressed, such as "Show Dispose".
  std::string Enabled(const std::string& row = "Buttons") {
    std::vector<std::string> labels;
    for (const ui::Button* button : harness.Get(row).GetAllInChildren<ui::Button>()) {
      if (button->interactable) labels.push_back(button->Label().text);
    }
    return support::Join(labels, " ");
  }

  test::EngineHarness harness;
  MenuDocuments documents = MenuDocuments::Shipped();
  std::shared_ptr<test::RecordingAdSdk> sdk;
};

}  // namespace duovex::ads::engine::debug
