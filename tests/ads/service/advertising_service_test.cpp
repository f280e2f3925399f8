/*
 * Drives the advertising service through the fixture and judges it by the calls the recording SDK
 * receives, the analytics events and the log. A usual test starts the service, acts on an ad
 * format's API, lets frames pass so that messages arrive, and then compares. Tests of the start
 * itself use Load, which stops before the player's id is known, and answer the id request by hand.
 * Outcomes and network state go through shared engine settings, so they must be set before the
 * call they are to affect.
 */
#include <gmock/gmock.h>

#include "ads/engine/bridge/native_message_receiver.h"
#include "contracts/ads/icustom_content.h"
#include "contracts/ads/itargeting_api.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"
#include "support/files.h"
#include "tests/ads/service/advertising_fixture.h"
#include "tests/support/loopback_server.h"

namespace duovex::ads::service {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AdvertisingTest = AdvertisingFixture;

TEST_F(AdvertisingTest, StartsTheSdkAfterTheIdAndTheConsentSyncEvenIfThatFails) {
  consent.sync_succeeds = false;
  Load();
  std::vector<bool> reports;
  const auto zone = ads->CreateGuardInitializationZone(nullptr);
  // This zone is dropped at once, yet its callback must still run; the one above is kept for its
  // task.
  ads->CreateGuardInitializationZone([&](bool started) { reports.push_back(started); });
  EXPECT_FALSE(ads->RewardedAd()->ShowIfAvailableOrPrecache());
  EXPECT_TRUE(harness.Log().Contains("AdTypeApiRewardedAd is not ready to use any API."));
  EXPECT_FALSE(sdk->Runner().started);

  FinishStart();
  // A second finished message must not report again, so the list holds a single true.
  engine::NativeMessageReceiver::Route("OnMediatorSdkInitializationFinished", "gam:again");
  EXPECT_THAT(reports, ElementsAre(true));
  EXPECT_TRUE(zone->InitializationTask().get());
  EXPECT_THAT(consent.nxids, ElementsAre("player"));
  const auto& runner = sdk->Runner();
  EXPECT_EQ(runner.client_id, 3);
  EXPECT_EQ(runner.context->user->fields.at("PlayerId"), "player");
  EXPECT_EQ(runner.context->experiment->attributes.at("name"), "Duovex");
  EXPECT_TRUE(runner.options->switches.at("BannerHiddenLoad"));
}

TEST_F(AdvertisingTest, StartsWithoutAnIdOnATablet) {
  Load({.screen = {.width = 1200, .dpi = 240}});
  // A failed id request lets the start go on with no user fields, and the consent service is given
  // no id.
  nxid.fail();
  harness.Step();
  EXPECT_TRUE(ads->IsInitialized());
  EXPECT_EQ(sdk->Runner().client_id, 13);
  EXPECT_THAT(sdk->Runner().context->user->fields, IsEmpty());
  EXPECT_THAT(consent.nxids, IsEmpty());
}

TEST_F(AdvertisingTest, AMissingKeyLeavesTheAppWithoutAds) {
  // Written before Load, so this value wins over the "key" that Load sets, and the start stops at
  // that entry.
  Configure().SetAppLovin("");
  Load();
  ads->BannerAd()->Show();
  ads->Targeting()->SetAppNetworkUserId("id");
  EXPECT_THAT(sdk->calls, IsEmpty());
  EXPECT_THAT(harness.Log().Problems(),
              ElementsAre(HasSubstr("via Context: applovinsdkkey"), HasSubstr("ATTENTION")));
}

TEST_F(AdvertisingTest, NothingHappensAfterDestroy) {
  Load();
  // Taken before Quit, because the service hands out null for the banner API afterwards, while
  // callers may still hold a reference like this one.
  contracts::IAdTypeApi& kept = *ads->RewardedAd();
  Quit();
  // Both answers to the id request come after the service has gone; neither may start the SDK or
  // pass an id to consent.
  nxid.succeed("late");
  nxid.fail();
  kept.Show();
  ads->CustomContent()->Load();
  ads->Disable();
  EXPECT_FALSE(sdk->Runner().started);
  EXPECT_THAT(consent.nxids, IsEmpty());
  EXPECT_EQ(ads->BannerAd(), nullptr);
  EXPECT_TRUE(ads->IsDisabled());
}

TEST_F(AdvertisingTest, DisablingDestroysTheAdsButSparesCustomContentAndTargeting) {
  Start();
  ads->BannerAd()->Show();
  ads->RewardedAd()->Precache();
  sdk->calls.clear();
  ads->Disable();
  // Ignored while disabled: no interstitial call shows up in the list, and the ad exists only
  // after Enable and a fresh Precache.
  ads->InterstitialAd()->Precache();
  ads->CustomContent()->Load();
  ads->Targeting()->SetFxyInfo("id", std::nullopt);
  EXPECT_THAT(sdk->calls,
              ElementsAre("destroyBannerAd(object)", "destroyRewardedAd(object)",
                          "createCustomContentLoader()", "loadCustomContent(activity, object, C)",
                          "setFyxId(id)", "setFyxToken(null)"));
  ads->Enable();
  ads->InterstitialAd()->Precache();
  EXPECT_TRUE(ads->InterstitialAd()->Exists());
}

TEST_F(AdvertisingTest, TheBannerTakesTheLastValidPositionAndReportsClicksAsImpressions) {
  Start();
  ads->BannerAd()->SetPosition(contracts::BannerPosition::Centered);
  // The value 3 is refused and Centered stays: the frame's middle is 60 + 960 / 2 = 540 across and
  // 885 + 150 / 2 = 960 down.
  ads->BannerAd()->SetPosition(static_cast<contracts::BannerPosition>(3));
  ads->BannerAd()->Show();
  EXPECT_THAT(sdk->calls, Contains("setFrame(activity, object, 60, 885, 960, 150)"));
  harness.Tap("PlaceholderBanner/Creative");
  ads->BannerAd()->Hide();
  SetOutcome("banner", "failToDisplay");
  ads->BannerAd()->Show();
  harness.Step();

  ASSERT_THAT(analytics.Names(), ElementsAre("ad_request", "ad_request"));
  // The tap is reported with type "impression", and the later banner that fails to display adds no
  // third event.
  EXPECT_EQ(analytics.events[1].data,
            (contracts::EventData{
                {"type", "impression"}, {"ad_unit_id", "BANNER"}, {"network_type", ""}}));
}

TEST_F(AdvertisingTest, ASlotLeftBehindIsDestroyedLaterUnlessItComesBack) {
  Start();
  auto& rewarded = *ads->RewardedAd();
  rewarded.Precache();
  // This call and the next two are refused because the active slot would not change: R is already
  // active, "unknown" is no slot and the first slot is R.
  EXPECT_FALSE(rewarded.SetActiveAdSlot("R"));
  EXPECT_FALSE(rewarded.SetActiveAdSlot("unknown"));
  EXPECT_FALSE(rewarded.NextAdSlot(AdSlotPickBehavior::AlwaysFirst));
  EXPECT_TRUE(rewarded.NextAdSlot());
  rewarded.Precache();
  EXPECT_EQ(sdk->Count("destroyRewardedAd"), 1);
  harness.Step();

  EXPECT_TRUE(rewarded.SetActiveAdSlot("R"));
  // No frame passes between these changes and the show, and the test asks for no new load, so the
  // ad on screen was loaded earlier and survived the switching.
  EXPECT_TRUE(rewarded.NextAdSlot() && rewarded.NextAdSlot());
  int outcomes = 0;
  rewarded.CreateGuardFailedToDisplayZone([&](auto...) { ++outcomes; })->Show();
  harness.Step();
  EXPECT_TRUE(harness.Find("PlaceholderAd"));
  EXPECT_EQ(outcomes, 0);
  CloseAdAfter(0);
  EXPECT_EQ(outcomes, 1);
}

TEST_F(AdvertisingTest, AnAdhocBuildCanGoToATestSlotAndBack) {
  Start({.adhoc = true});
  EXPECT_TRUE(sdk->Runner().options->switches.at("DevelopmentMode"));
  auto& rewarded = *ads->RewardedAd();
  rewarded.Precache();
  EXPECT_TRUE(rewarded.SetActiveAdSlot("MOB_MAD_RWD_VUNGLE"));
  // The test slot has no ad of its own yet. R's ad outlives the detour, as no frame runs before
  // the slot comes back.
  EXPECT_FALSE(rewarded.Exists());
  EXPECT_TRUE(rewarded.SetActiveAdSlot("R"));
  EXPECT_TRUE(rewarded.Exists());
}

TEST_F(AdvertisingTest, OfferImagesComeFromTheWebOnly) {
  const std::string png = duovex::engine::Bitmap(4, 2, 0xFF0000FF).EncodePng();
  test::LoopbackServer server;
  server.On("/offer.png", test::Reply{.body = png});
  // Holds a valid PNG, so a refusal of the file URL below can't be put down to its content.
  const auto file = harness.DataFolder() / "secret.png";
  ASSERT_FALSE(support::WriteFileAtomically(file, png));
  Start();
  ads->RewardedAd()->Precache();
  harness.Step();

  const auto fetch = [&](const Text& url) {
    std::string result;
    sdk->SetOfferImageUrl(url);
    ads->RewardedAd()->GetOfferImageSprite(
        [&](const auto& sprite) { result += support::ToText(sprite.NaturalSize().x); },
        [&](const std::string& message) { result += message; });
    // The callbacks write to a local, so the function must not return before one has run. Success
    // yields the width, 4 for the 4 by 2 bitmap.
    harness.StepUntil([&] { return !result.empty(); });
    return result;
  };
  EXPECT_EQ(fetch(server.Url() + "/offer.png"), "4");
  for (const Text& url : {Text(server.Url() + "/gone"), Text("file://" + file.string()), Text()}) {
    EXPECT_THAT(fetch(url),
                testing::StartsWith("Retrieve Image URL '" + url.value_or("") + "'. Error: '"));
  }
}

TEST_F(AdvertisingTest, CustomContentLoadsAndIsTracked) {
  Start();
  auto& api = *ads->CustomContent();
  std::vector<std::shared_ptr<contracts::ICustomContent>> items;
  std::vector<std::string> events;
  api.OnLoaded().connect([&](const auto& args) { items = args.contents.value(); });
  api.OnHandleClick().connect([&](const auto& args) { events.push_back(*args.url_string); });
  api.OnFailedHandleClick().connect([&](const auto&) { events.push_back("refused"); });
  api.OnFailedToLoad().connect([&](const auto& args) { events.push_back(*args.error_message); });
  ads->OnTrackCall().connect([&](const auto& args) { events.push_back(*args.phylum); });
  api.Load();
  harness.Step();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_THAT(items[0]->PayloadJsonString(), HasSubstr("Placeholder item"));

  items[0]->TrackDisplayed();
  items[0]->TrackAndHandleClicked("https://example.com/a");
  items[1]->TrackAndHandleClicked("file:///etc/passwd");
  // Reports a click without opening anything, so "clicked" stands alone here, while the file URL
  // gave "clicked" and then "refused".
  items[1]->TrackClicked("https://example.com/b");
  items[1]->TrackFailedToDisplay("too big");
  SetOutcome("customContent", "noFill");
  api.Load();
  harness.Step();
  EXPECT_THAT(events, ElementsAre("displayed", "clicked", "https://example.com/a", "clicked",
                                  "refused", "clicked", "failedToDisplay", "No fill"));
  EXPECT_THAT(harness.OpenedUrls(), ElementsAre("https://example.com/a"));

  items[0]->Dispose();
  // Drops items[1] undisposed: it is logged as leaking, and the destroy count stays at the one
  // from Dispose.
  items.clear();
  EXPECT_EQ(sdk->Count("destroyCustomContent("), 1);
  EXPECT_THAT(harness.Log().Problems(), ElementsAre(HasSubstr("object is leaking")));
}

TEST_F(AdvertisingTest, NothingFillsOfflineAndEverythingAgainOnceOnline) {
  SetOutcome("customContent", "fill");
  Start();
  contracts::IAdTypeApiCacheable* full_screen[] = {ads->InterstitialAd(), ads->PrestitialAd(),
                                                   ads->RewardedAd()};
  std::vector<std::string> contents;
  ads->CustomContent()->OnLoaded().connect([&](const auto&) { contents.push_back("loaded"); });
  ads->CustomContent()->OnFailedToLoad().connect(
      [&](const auto&) { contents.push_back("failed"); });
  ads->RewardedAd()->Precache();
  harness.Step();
  duovex::engine::Settings::Current().Set("device.network", "offline");
  EXPECT_FALSE(ads->RewardedAd()->IsAvailable());

  // One service goes through both states, offline first, so the second pass shows recovery without
  // a restart.
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "offline");
    duovex::engine::Settings::Current().Set("device.network", online ? "online" : "offline");
    ads->BannerAd()->Show();
    ads->CustomContent()->Load();
    for (auto* api : full_screen) api->Precache();
    harness.Step(2);
    EXPECT_EQ(harness.Find("PlaceholderBanner") != nullptr, online);
    for (auto* api : full_screen) EXPECT_EQ(api->IsAvailable(), online);
    for (auto* api : full_screen) {
      api->ShowIfAvailableOrPrecache();
      harness.Step();
      EXPECT_EQ(harness.Find("PlaceholderAd") != nullptr, online);
      CloseAdAfter(3.1);
    }
  }
  EXPECT_THAT(contents, ElementsAre("failed", "loaded"));
}

TEST_F(AdvertisingTest, TheRewardsSignatureReachesListenersButNoLog) {
  Start();
  auto& logger = framework::Logger::Factory::Create(LogCategory("Ombrix"));
  logger.SetLevel(framework::LogLevel::All);
  std::string signature;
  ads->RewardedAd()->OnCreditValidationSuccess().connect(
      [&](const auto& args) { signature = *args.reward_validity_signature; });
  ads->RewardedAd()->Precache();
  harness.Step();
  ads->RewardedAd()->Show();
  CloseAdAfter(3.1);
  logger.SetLevel(std::nullopt);

  ASSERT_FALSE(signature.empty());
  // The masked entry proves that the event was logged, so the missing signature is not just due to
  // a silent logger.
  EXPECT_TRUE(harness.Log().Contains("RewardValiditySignature=***"));
  EXPECT_FALSE(harness.Log().Contains(signature));
}

}  // namespace
}  // namespace duovex::ads::service
