#include <string>

#include "ads/engine/bridge/native_message_receiver.h"
#include "ads/engine/debug/display.h"
#include "ads/engine/debug/screens/ombrix_ui_rewarded_multiple_ad_slot_manager.h"
#include "tests/ads/engine/debug/debug_menu_fixture.h"
#include "tests/support/loopback_server.h"

namespace duovex::ads::engine::debug {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Adds closing checks to the menu fixture, plus two helpers for the rewarded screens.
class TestScreensTest : public DebugMenuFixture {
 protected:
  // The harness is closed first, so exceptions logged during teardown are caught as well. A failed
  // EXPECT in the destructor still fails the test that has just run.
  ~TestScreensTest() override {
    harness.Close();
    EXPECT_THAT(harness.Log().Lines(ui::LogType::Exception), IsEmpty());
    EXPECT_FALSE(harness.Log().Contains("proof-of"));
  }

  // The wait must outlast the video: the ad manager's tests get a skip after 2.5 seconds and a
  // credit after 3.1. The two steps let the dismissal and the validation result reach the screen
  // before labels are read.
  void WatchVideo() {
    harness.Wait(3.1);
    Tap("PlaceholderAd/CloseButton");
    harness.Step(2);
  }

  void AnnounceCredit(const std::string& slot) {
    // For slot r the text is {"impressionId": "forged", "slotName": "r"}. The slot goes in
    // unescaped, so it must hold no quote or backslash. No ad was displayed under this impression
    // id, so the message stands for a credit that nobody earned.
    NativeMessageReceiver::Route("OnCreditAvailable",
                                 R"({"impressionId": "forged", "slotName": ")" + slot + "\"}");
    harness.Step(2);
  }
};

TEST_F(TestScreensTest, ABannerFollowsTheScreenUntilItIsDisposed) {
  OpenScreen("BAN", "b");
  EXPECT_EQ(Enabled(), "Show");
  // The frame is centred at the bottom of a 1080 by 1920 display, with y counted from the top:
  // (1080 - 960) / 2 = 60 and 1920 - 150 = 1770.
  EXPECT_THAT(sdk->calls, Contains("setFrame(activity, object, 60, 1770, 960, 150)"));
  Tap("ShowButton");
  EXPECT_EQ(TextAt("Dialog"), "Ad displayed.");
  Tap("OkButton");
  EXPECT_EQ(Enabled(), "Hide Dispose");

  Tap("ImpressionsDetailButton");
  Tap("LastBannerButton");
  EXPECT_EQ(TextAt("Slot name/Text"), "b");
  // No full-screen ad has been displayed in this test, so the details fall back to an empty slot
  // name.
  Tap("LastFullScreenButton");
  EXPECT_EQ(TextAt("Slot name/Text"), "");
  Tap("BackButton");

  // Turns the display and cuts 80 units off its lower edge. The banner moves to x = (1920 - 960) /
  // 2 = 480 and y = 1080 - 80 - 150 = 850, without a tap.
  Display::Current() = {.size = {1920, 1080}, .safe_area = {0, 80, 1920, 1000}};
  harness.Wait(0.15);
  EXPECT_EQ(sdk->calls.back(), "setFrame(activity, object, 480, 850, 960, 150)");
  Tap("HideButton");
  EXPECT_EQ(Enabled(), "Show Dispose");
  Tap("DisposeButton");
  EXPECT_EQ(Enabled(), "Create");
  // The banner is gone by now, so the label must keep the turned width of 1920 although the
  // display is reset and time passes.
  Display::Current() = {};
  harness.Wait(0.3);
  EXPECT_EQ(TextAt("ScreenWidth"), "Screen Width: 1920");
}

TEST_F(TestScreensTest, AnInterstitialWithoutSurfaceNamesOrDialogs) {
  // Without surface names the show call carries null as its surface, and without dialogs the
  // messages appear as toasts. Both are set before the screen opens.
  ui::Preferences::SetInt("Ombrix.SurfaceNameEnabled", 0);
  ui::Preferences::SetInt("Ombrix.AutomationDialogEnabled", 0);
  OpenScreen("I12", "i");
  EXPECT_THAT(sdk->calls,
              ElementsAre("setOmbrixAppLoadId(123456789)", "createInterstitialAd(activity, i)"));
  // Loads a second slot behind the screen's back. The screen must handle the loaded event of its
  // own slot alone, hence the count of 1 below.
  Facade().PrecacheInterstitialAd("another slot");
  Tap("PrecacheButton");
  EXPECT_EQ(TextAt("Toast"), "Ad Loaded.");
  EXPECT_EQ(harness.Log().Count("HandleAdLoaded"), 1);

  SetOutcome("interstitial", "lowMemory");
  Tap("ShowButton");
  EXPECT_THAT(sdk->calls, Contains("showInterstitialAd(object, null)"));
  // The message ends right after "at surface " because no surface name was given.
  EXPECT_TRUE(harness.Log().Contains(
      "OmbrixUIInterstitialManager: HandleAdFailedMemoryThreshold Ad failed to display: low "
      "memory at 'show' at surface "));
}

TEST_F(TestScreensTest, APrestitialGoesThroughItsButtons) {
  OpenScreen("PRE", "p");
  // Show is enabled before anything is loaded, while Precache goes off once the load succeeds.
  EXPECT_EQ(Enabled(), "Precache Show Dispose");
  Tap("PrecacheButton");
  EXPECT_EQ(TextAt("Toast"), "Ad loaded.");
  EXPECT_EQ(Enabled(), "Show Dispose");
  Tap("ShowButton");
  Tap("PlaceholderAd/CloseButton");
  EXPECT_EQ(Enabled(), "Dispose");
  Tap("DisposeButton");
  EXPECT_EQ(Enabled(), "Create");
  Tap("CreateButton");
  // Opening the screen created the first ad and CreateButton the second.
  EXPECT_EQ(sdk->Count("createPrestitialAd"), 2);
}

TEST_F(TestScreensTest, ARewardShowsForItsOwnSlotUntilTheScreenIsLeft) {
  OpenScreen("RWD", "r");
  Tap("PrecacheButton");
  EXPECT_EQ(TextAt("Dialog"), "Ad loaded.");
  EXPECT_THAT(sdk->calls, Contains("didSurface(object, r_SHOW_BUTTON)"));
  Tap("OkButton");
  // Drops the calls from opening and loading, so that the exact list below covers the tap on
  // ShowButton alone: two funnel reports, then the show itself.
  sdk->calls.clear();
  Tap("ShowButton");
  EXPECT_THAT(sdk->calls, ElementsAre(StartsWith("didPromptAccept"), StartsWith("didSurfaceClick"),
                                      "showRewardedAd(object, activity, r_SHOW_BUTTON)"));
  WatchVideo();
  EXPECT_EQ(TextAt("Dialog"),
            "Credit Validation adSlot r for surface r_SHOW_BUTTON Success: placeholder = 1");
  Tap("OkButton");

  // A credit for a foreign slot leaves the label as it was. The same message for slot r is taken
  // up, but its impression id fails validation, so the label turns into an error.
  AnnounceCredit("another slot");
  EXPECT_EQ(TextAt("RewardLabel"), "Reward: placeholder = 1");
  AnnounceCredit("r");
  EXPECT_EQ(TextAt("RewardLabel"), " - Validation Error");
  Tap("OkButton");

  // Leaving the screen destroys its ad, so coming back starts with no reward.
  Tap("BackButton");
  EXPECT_FALSE(Facade().IsRewardedAdExists("r"));
  Tap("List/Leaf");
  EXPECT_EQ(TextAt("RewardLabel"), "Reward: None");
}

TEST_F(TestScreensTest, TheOfferImageShowsOnlyWhenItArrivesForALiveAd) {
  test::LoopbackServer server;
  server.On("/offer", test::Reply{.body = ui::Bitmap(60, 40, 0xFF2080F0).EncodePng()});
  server.On("/text", test::Reply{.body = "no picture"});
  server.On("/slow", test::Reply{.body = ui::Bitmap(1, 1).EncodePng(), .hang = true});
  // Load messages become toasts, so the loads can follow one another without an OkButton to tap
  // each time.
  ui::Preferences::SetInt("Ombrix.AutomationDialogEnabled", 0);
  OpenScreen("RWD", "r");
  // Starts over with a fresh ad for each path. The image address has to be set before
  // PrecacheButton starts the load that uses it.
  const auto load = [&](const std::string& path) {
    Tap("DisposeButton");
    Tap("CreateButton");
    sdk->SetOfferImageUrl(server.Url() + path);
    Tap("PrecacheButton");
  };

  // The reply hangs until the ad has been disposed and is released only then, so the picture
  // arrives for an ad that no longer exists.
  load("/slow");
  Tap("DisposeButton");
  server.ReleaseHanging();
  // An unknown path and a body that is no picture must bring up no HUD; the real PNG must.
  for (const std::string path : {"/missing", "/text", "/offer"}) {
    load(path);
    harness.SettleNetwork();
    harness.Step();
    EXPECT_EQ(harness.Find("BrandedHud") != nullptr, path == "/offer") << path;
  }
  // Of the four loads, just the one with a usable picture for a live ad writes this line.
  EXPECT_EQ(harness.Log().Count("Retrieve Image URL " + server.Url()), 1);
  harness.SaveScreenshot("ad_debug_offer");
  Tap("DismissHudButton");
  EXPECT_FALSE(harness.Find("BrandedHud"));
}

TEST_F(TestScreensTest, EachRowFollowsItsOwnSlotAndSurplusRowsAreOff) {
  OpenScreen("RMD", "a,b");
  // Two slots fill rows 0 and 1, so index 2 is a row without a slot and must cause no SDK call.
  ui::Scene::FindComponent<OmbrixUIRewardedMultipleAdSlotManager>()->CreateRewardAd(2);
  EXPECT_THAT(sdk->calls, IsEmpty());
  for (const std::string row : {"Row0", "Row1"}) {
    SetOutcome("rewarded", row == "Row0" ? "noFill" : "fill");
    Tap(row + "/CreateButton");
    Tap(row + "/PrecacheButton");
  }
  // Unlike the single-slot screen, this one keeps its ads when it is left: both rows come back
  // with their failed and loaded states.
  Tap("BackButton");
  Tap("List/Leaf");
  EXPECT_EQ(Enabled("Row0/Buttons"), "Precache (Failed) Dispose");
  EXPECT_EQ(Enabled("Row1/Buttons"), "Show (Loaded) Dispose");
  EXPECT_EQ(Enabled("Row2/Buttons"), "");
  harness.SaveScreenshot("ad_debug_rows");

  Tap("Row1/ShowButton");
  WatchVideo();
  EXPECT_EQ(TextAt("RewardLabel"), "Reward: placeholder = 1");
  // This screen has one reward label for all its rows, so a failed credit of a foreign slot
  // appears here too.
  AnnounceCredit("another slot");
  EXPECT_EQ(TextAt("RewardLabel"), "-Validation Error");
  Tap("Row1/DisposeButton");
  EXPECT_EQ(Enabled("Row1/Buttons"), "Create");
  EXPECT_EQ(TextAt("RewardLabel"), "Reward: None");
}

TEST_F(TestScreensTest, EachLoadOfCustomContentReplacesTheList) {
  OpenScreen("CC", "c");
  Tap("LoadButton");
  Tap("LoadButton");
  EXPECT_THAT(Cells(), ElementsAre("Line item: 3", "Line item: 4"));
  // The two destroy calls belong to the items of the first load, which items 3 and 4 replaced.
  EXPECT_EQ(sdk->Count("destroyCustomContent("), 2);

  Tap("Line item: 4");
  Type("UrlField", "https://example.com/x");
  Tap("TrackButton");
  Tap("HandleButton");
  EXPECT_THAT(sdk->calls, Contains("trackClickedCustomContent(4, https://example.com/x)"));
  EXPECT_EQ(TextAt("Toast"), "Successfully handled click: https://example.com/x");

  // The message names its loader by hash, so the live loader's hash is needed for it to be
  // accepted. With no items after the slot, the list empties and the open panel loses its item.
  const std::string loader = std::to_string(Facade().GetCustomContentLoader("c")->Handle().hash);
  NativeMessageReceiver::Route("OnCustomContentLoaded", loader + "|c");
  EXPECT_EQ(TextAt("PanelBackButton"), "< (Unknown)");
  EXPECT_THAT(Cells(), IsEmpty());

  // The payload is "a", then a byte that is no UTF-8.
  NativeMessageReceiver::Route("OnCustomContentLoaded", loader + "|c|9:c:Yf8=");
  Tap("Line item: 9");
  // The bad byte becomes U+FFFD and the rest of the payload stays readable.
  EXPECT_EQ(TextAt("JsonLabel"), "a\uFFFD");
}

}  // namespace
}  // namespace duovex::ads::engine::debug
