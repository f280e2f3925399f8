#include <gmock/gmock.h>

#include "ads/engine/ads/banner_rectangle.h"
#include "ads/engine/bridge/weak_reference_map.h"
#include "ads/engine/content/custom_content.h"
#include "tests/ads/engine/ad_engine_fixture.h"

namespace duovex::ads::engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(NativeBridge, SkipsHelperCallsUntilThereIsARunner) {
  test::EngineHarness harness;
  const auto sdk = std::make_shared<test::RecordingAdSdk>();
  NativeInterface::Attach(sdk);

  EXPECT_EQ(NativeInterface::Version(), std::nullopt);
  EXPECT_EQ(NativeInterface::CreateRewardedAd("slot"), NativeHandle::Zero());
  AdsRunner::SetMemoryThreshold(5);
  EXPECT_EQ(AdsRunner::MemoryThreshold(), 5);
  TAUQContext experiment;
  experiment.AddAttribute("key", "value");
  EXPECT_TRUE(experiment.KeyExists("key"));
  EXPECT_THAT(sdk->calls, ElementsAre("addAttribute(key, value)", "keyExists(key)"));

  AdsRunner runner;
  sdk->calls.clear();
  EXPECT_EQ(NativeInterface::CreateInterstitialAd(std::nullopt), NativeHandle::Zero());
  NativeInterface::ShowRewardedAd(NativeHandle::Zero());
  NativeInterface::ValidateCredit(std::nullopt);
  NativeInterface::NotifyCreditGranted(std::nullopt);
  NativeInterface::StartAdsRunner({}, std::nullopt, 3, {});
  EXPECT_THAT(sdk->calls, ElementsAre("notifyCreditProcessed(null)", "getSharedInstance(null)"));
}

TEST(NativeBridge, FindsObjectsByHashWithoutKeepingThemAlive) {
  const NativeHandle handle{std::make_shared<platform::NativeObject>(), -17};
  const NativeHandle from_message = NativeHandle::CreateWithNativeMessage("-17").value();
  EXPECT_TRUE(handle.Equals(from_message));
  EXPECT_NE(handle, from_message);

  WeakReferenceMap<int> map;
  auto first = std::make_shared<int>(1);
  map.Add(NativeHandle::Zero(), first);
  EXPECT_FALSE(map.ContainsKey(NativeHandle::Zero()));
  map.Add(handle, first);
  EXPECT_THROW(map.Add(handle, std::make_shared<int>(2)), std::invalid_argument);
  EXPECT_EQ(map.Get(from_message), first);
  first.reset();
  EXPECT_EQ(map.Get(from_message), nullptr);
}

using BridgeTest = AdEngineFixture;

TEST_F(BridgeTest, AdCallsUseTheSdksNamesAndArgumentOrders) {
  Start();
  manager.CreateBannerAd("B");
  manager.SetBannerPosition("B", 1, 2, 3, 4);
  manager.HideBannerAd("B");
  manager.ShowInterstitialAd("I", "menu");
  manager.ShowPrestitialAd("P");
  manager.ShowRewardedAd("R");
  manager.GetRewardedAd("R")->Available();
  manager.DidPromptRewardedAd("R", "menu");
  manager.DidNotOfferAdRewardedAd("R");
  manager.DidPromptRewardedAd("missing", "menu");
  manager.LoadCustomContentLoader("C");
  EXPECT_THAT(sdk->calls,
              ElementsAre("createBannerView(activity, B, -1, -1)",
                          "setFrame(activity, object, 1, 2, 3, 4)", "hide(object)",
                          "createInterstitialAd(activity, I)", "showInterstitialAd(object, menu)",
                          "createPrestitialAd(activity, P)", "showIfAvailable(object)",
                          "createRewardedAd(activity, R)", "showRewardedAd(object, activity, null)",
                          "isAvailable(object)", "didPrompt(object, menu)", "didNotOfferAd(object)",
                          "createCustomContentLoader()", "loadCustomContent(activity, object, C)"));
}

// The stand-in throws at a name or signature that it does not know.
TEST_F(BridgeTest, TheStandInAnswersTheCallsThatNoAdMakes) {
  UserContext user;
  user.SetPlayerId("player");
  manager.InitializeSDKWithOmbrixContext(
      3, "app", OmbrixContext(user, PlumoContext("bundle", "{}"), TAUQContext()));
  manager.SetUserAuthInfo("a", "b", "c");
  manager.SetUserTorvi("torvi", "token");
  manager.SetUserFyx("fyx", "token");
  manager.AddCustomTargetingParameter("level", "3");
  manager.RemoveCustomTargetingParameter("level");
  user.SetAppNetworkUserId("network");
  AdClientConfigOptions().SetStandInAdLoadEnabled(true);
  TAUQContext().RemoveAttribute("key");
  AdsRunner().StartStandInAdLoad();
  AdsRunner::SetMemoryThresholdEnabled(true);
  AdsRunner::SetMemoryThreshold(1LL << 40);
  AdsRunner::SetOmbrixAppLoadId(123456789);
  Logger::SetMemoryLogEnabled(true);

  EXPECT_EQ(NativeInterface::GetPlayerId(), "player");
  EXPECT_TRUE(NativeInterface::GetAnonymousNxid());
  const auto& bundle = *sdk->Runner().context;
  EXPECT_EQ(bundle.exchange->app_bundle, "bundle");
  EXPECT_EQ(bundle.user->fields.at("FyxId"), "fyx");
  EXPECT_THAT(bundle.user->targeting, ElementsAre(Pair("client.engineVersion", "10.0.3")));
  EXPECT_THROW(sdk->CallStatic(platform::ad_sdk_classes::kHelper, "pause", {}), std::exception);
}

TEST_F(BridgeTest, AnAdIsDestroyedOnceAndOnlyByDispose) {
  Start();
  const auto disposed = AdBase::Create<RewardedAd>("R");
  disposed->Dispose();
  disposed->Dispose();
  AdBase::Create<BannerAd>("B");
  CustomContent("1", "C", "{}");

  EXPECT_EQ(sdk->Count("destroy"), 1);
  EXPECT_THAT(harness.Log().Lines(duovex::engine::LogType::Warning),
              ElementsAre("Dispose() has not been called.  This BannerAd object is leaking.",
                          "Dispose() has not been called. The Custom Content object is leaking."));
}

TEST(BannerRectangle, FitsTheScreenItsDensityAndItsSafeArea) {
  using enum BannerPosition;
  const ScreenFacts notched{.safe_area_top = 80, .safe_area_height = 1800};
  const struct {
    ScreenFacts screen;
    BannerPosition position;
    bool safe_area;
    std::array<int, 4> frame;
  } cases[] = {
      {{}, Bottom, false, {60, 1770, 960, 150}},
      {{}, Middle, false, {60, 885, 960, 150}},
      {notched, Top, false, {60, 0, 960, 150}},
      {notched, Top, true, {60, 80, 960, 150}},
      {notched, Bottom, true, {60, 1730, 960, 150}},
      {{.width = 1081, .dpi = 480}, Top, false, {60, 0, 960, 150}},
      {{.width = 1440, .dpi = 481}, Top, false, {80, 0, 1280, 200}},
      // Exactly six inches is a phone; an unknown density makes a tablet with the lowest factor.
      {{.width = 576, .height = 768, .dpi = 160}, Top, false, {128, 0, 320, 50}},
      {{.width = 576, .height = 768, .dpi = 0}, Top, false, {15, 0, 546, 67}},
  };
  test::LogCapture log;
  for (const auto& c : cases) {
    BannerRectangle frame(c.position, c.screen);
    frame.CalculateDimensions(c.safe_area);
    EXPECT_EQ((std::array{frame.X(), frame.Y(), frame.Width(), frame.Height()}), c.frame)
        << frame.ToString();
  }
}

}  // namespace
}  // namespace duovex::ads::engine
