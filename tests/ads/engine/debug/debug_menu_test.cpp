#include <string>
#include <tuple>

#include "ads/engine/debug/display.h"
#include "ads/engine/debug/test_demo.h"
#include "ads/engine/debug/widgets/ui_dialog_manager.h"
#include "ads/engine/debug/widgets/ui_toast_manager.h"
#include "tests/ads/engine/debug/debug_menu_fixture.h"

namespace duovex::ads::engine::debug {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using ui::Preferences;

constexpr const char* kAddSlot = "Add new custom Ad slot";
constexpr const char* kEnvironmentKey = "Ombrix.EnvironmentDropDownValue";

class DebugMenuTest : public DebugMenuFixture {
 protected:
  void AddSlot(const std::string& type, const std::string& name) {
    Tap(kAddSlot);
    Type("TypeField", type);
    Type("NameField", name);
    Tap("AddButton");
  }

  void Choose(const std::string& setting, const std::string& option) {
    Tap(setting + "/Dropdown");
    Tap("Dropdown List/" + option);
  }

  void Flip(const std::string& key) {
    harness.Get("SettingsPanel/Scroll").Get<ui::ScrollView>()->ScrollTo(harness.Get(key));
    Tap(key);
  }
};

TEST_F(DebugMenuTest, WalksTheTreeAndBackOut) {
  documents.slot_tree = R"({"ad_slots": {
      "Banners": {"Main": {"type": "BAN", "ad_slot_name": "b1"}},
      "iOS": {}, "Radios": {}, "Odd": {"type": 7, "ad_slot_name": "x"}}})";
  Open();
  EXPECT_THAT(Cells(), ElementsAre("Banners", "Odd"));
  Tap("List/Banners");
  Tap("List/Main");
  EXPECT_EQ(TextAt("NavigationPanel/Title"), "Banners/Main");
  EXPECT_TRUE(Facade().IsBannerAdExists("b1"));

  Tap("SettingsButton");
  Tap("ImpressionsDetailButton");
  for (const char* page : {"ImpressionsDetailPanel", "SettingsPanel", "BannerAdPanel"}) {
    ASSERT_TRUE(harness.Find(page));
    harness.PressBack();
    ASSERT_FALSE(harness.Find(page));
  }
  EXPECT_FALSE(Facade().IsBannerAdExists("b1"));
  EXPECT_THAT(Cells(), ElementsAre("Main"));

  Tap("BackButton");
  Tap("List/Odd");
  EXPECT_THAT(Cells(), IsEmpty());
  for (int i = 0; i < 3; ++i) harness.PressBack();
  EXPECT_FALSE(harness.Find("NavigationPanel"));
  Tap("ShowMenuButton");
  EXPECT_THAT(Cells(), ElementsAre("Banners", "Odd"));
  EXPECT_THAT(harness.Log().Problems(), IsEmpty());
}

TEST_F(DebugMenuTest, ABadTreeIsAnErrorAndAnEmptyList) {
  for (const char* tree : {"", "[1]", "{nonsense", R"({"a": 1.2.3})", R"({"ad_slots": []})"}) {
    harness.Log().Clear();
    documents.slot_tree = tree;
    Reopen();
    EXPECT_THAT(Cells(), IsEmpty()) << tree;
    EXPECT_THAT(harness.Log().Problems(), ElementsAre(HasSubstr("slot tree"))) << tree;
  }
}

TEST_F(DebugMenuTest, ALongListFollowsTheFinger) {
  documents.slot_tree = "{";
  for (int i = 0; i < 30; ++i) documents.slot_tree += support::Format("\"n{0}\": ", i) + "{},";
  documents.slot_tree += "\"last\": {}}";
  Open();
  const float before = harness.Get("n9").Position().y;
  harness.Drag({540, 400}, {540, 1000});
  EXPECT_NEAR(harness.Get("n9").Position().y - before, 600, 100);
  harness.Scroll({540, 900}, -50);
  Tap("last");
  EXPECT_EQ(TextAt("NavigationPanel/Title"), "last");
}

TEST_F(DebugMenuTest, CustomSlotsOutliveARestart) {
  Open();
  Tap("List/Custom");
  AddSlot("RWD", "x");
  AddSlot("rwd", "lower");
  AddSlot("RMD", "several");
  AddSlot("RWD", "a:b");
  AddSlot("RWD", "y");
  EXPECT_THAT(Cells(), ElementsAre(kAddSlot, "x", "y"));
  EXPECT_EQ(Preferences::GetString("RWD"), ":x:y");

  Reopen();
  Tap("List/Custom");
  Tap("List/y");
  EXPECT_TRUE(Facade().IsRewardedAdExists("y"));
  Tap("BackButton");
  EXPECT_THAT(Cells(), ElementsAre(kAddSlot, "x", "y"));
}

TEST_F(DebugMenuTest, OnlyProductionRewritesTheExchangeHost) {
  const std::string both = R"({"plumo_host": "s", "plumo_host_production": "p"})";
  const std::tuple<const char*, std::string, std::string, int> cases[] = {
      {"production", both, R"({"plumo_host":"p","plumo_host_production":"p"})", 0},
      {"staging", both, both, 0},
      {"moon", both, both, 0},
      {"production", R"({"plumo_host": "s"})", R"({"plumo_host": "s"})", 1},
      {"production", R"({"a": "\uZZZZ"})", R"({"a": "\uZZZZ"})", 1},
  };
  for (const auto& [environment, config, expected, errors] : cases) {
    Preferences::SetString(kEnvironmentKey, environment);
    documents.plumo_config_android = config;
    harness.Log().Clear();
    Reopen();
    EXPECT_EQ(sdk->Runner().context->exchange->config, expected);
    EXPECT_THAT(harness.Log().Problems(), SizeIs(errors)) << config;
  }
}

TEST_F(DebugMenuTest, SettingsReachTheSdkOnlyOnceChosen) {
  Open();
  for (const auto& [name, on] : sdk->Runner().options->switches) EXPECT_FALSE(on) << name;
  EXPECT_TRUE(sdk->Runner().context->exchange);

  Tap("SettingsButton");
  Choose("Environment", "staging");
  Choose("Mediator", "mopub");
  EXPECT_EQ(sdk->Runner().environment, "staging");
  EXPECT_EQ(TextAt("Toast"), "Environment changed to staging");
  harness.Wait(3);
  EXPECT_EQ(TextAt("Toast"), "Mediator changed to mopub. Restart the app to use the new mediator.");
  // Each of the last two ends where it began, but stored.
  for (const char* key : {"MoPubTracing", "AutomationDialogEnabled", "PlumoEnabled", "PlumoEnabled",
                          "DevelopmentModeEnabled", "DevelopmentModeEnabled"}) {
    Flip(std::string("Ombrix.") + key);
  }
  EXPECT_FALSE(sdk->Runner().options->switches.at("MopubTracing"));

  harness.Kill();
  harness.Launch();
  Open();
  EXPECT_EQ(sdk->Runner().mediator, "mopub");
  EXPECT_TRUE(sdk->Runner().options->switches.at("MopubTracing"));
  EXPECT_FALSE(sdk->Runner().options->switches.at("DevelopmentMode"));
  EXPECT_FALSE(sdk->Runner().context->exchange);
  EXPECT_FALSE(Commons::ShowAutomationDialog());
}

TEST_F(DebugMenuTest, AnUnknownStoredNameIsSkipped) {
  Preferences::SetString(kEnvironmentKey, "Staging");
  Preferences::SetString("Ombrix.Mediator", "0");
  Preferences::SetInt("Ombrix.BannerHiddenLoad", 5);
  Open();
  EXPECT_EQ(sdk->Runner().environment, "production");
  EXPECT_EQ(sdk->Runner().mediator, "gam");
  EXPECT_TRUE(sdk->Runner().options->switches.at("BannerHiddenLoad"));
}

TEST_F(DebugMenuTest, TheDemoStartsByScreenSizeAndCanBePausedAndDisposed) {
  // 13.8, 6.9 and 4.6 inches.
  for (const auto& [dpi, client_id] : {std::pair(160, 13), {320, 3}, {480, 3}}) {
    harness.Restart();
    Display::Current().dpi = dpi;
    Open();
    EXPECT_EQ(sdk->Runner().client_id, client_id);
  }
  EXPECT_EQ(sdk->Runner().context->experiment->attributes.at("name"), "OMBRIX_DEMO");
  for (const bool paused : {true, false}) {
    Tap("PauseButton");
    EXPECT_EQ(sdk->Runner().paused, paused);
  }
  for (int i = 0; i < 2; ++i) ui::Scene::FindComponent<TestDemo>()->Dispose();
  EXPECT_EQ(harness.Log().Count("OmbrixManager::Dispose()"), 1);
}

TEST_F(DebugMenuTest, MessagesWaitWhileTheirManagerIsHidden) {
  Open();
  UIToastManager& toasts = *UIToastManager::Instance();
  UIDialogManager& dialogs = *UIDialogManager::Instance();
  for (const bool active : {false, true}) {
    toasts.Owner().SetActive(active);
    dialogs.Owner().SetActive(active);
    EXPECT_EQ(toasts.Toast(active ? "second" : "first", 3), active);
    dialogs.ShowDialog(active ? "second" : "first");
  }
  for (const char* shown : {"first", "second", ""}) {
    EXPECT_EQ(TextAt("Toast"), shown);
    EXPECT_EQ(TextAt("Dialog"), shown);
    harness.Wait(3.1);
    if (*shown) harness.PressBack();
  }
  EXPECT_TRUE(harness.Find("NavigationPanel"));
}

}  // namespace
}  // namespace duovex::ads::engine::debug
