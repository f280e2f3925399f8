/*
 * Boots the attribution service on top of fakes and checks which conversion values reach the SKAN
 * interface, what is reported to analytics and what JSON is stored. Start copies the fixture's
 * fields into a context and then boots the services, so a test that needs another window or
 * managed_by sets it beforehand. The outcome is read from skan->values, from Reports and from the
 * store. The same skan object is handed to each boot, so its values add up over the restarts of a
 * test, while the analytics pointer is replaced at each Start.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "analytics/attribution/adjust_attribution_provider.h"
#include "analytics/attribution/apple_skan_attribution_provider.h"
#include "analytics/attribution/attribution_manager.h"
#include "analytics/attribution/attribution_service.h"
#include "analytics/attribution/zelvo_attribution_service.h"
#include "framework/context/context_builder.h"
#include "platform/skan/iapple_skan.h"
#include "support/text.h"
#include "tests/support/fakes/fake_analytics_service.h"
#include "tests/support/fakes/fake_user_service.h"
#include "tests/support/service_fixture.h"

namespace duovex::analytics {
namespace {

using contracts::IOS14SKANManagedByProvider;
using framework::Platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kAppData[] = "zelvo-attribution-app-data";
constexpr char kSkanData[] = "zelvo-skan-attr-data";

// Keeps the values in the order they were sent, repeats included, so a value sent twice would show
// up in the exact comparisons.
struct RecordingSkan : platform::IAppleSkan {
  bool IsSupported() override { return supported; }
  void UpdateConversionValue(int value) override { values.push_back(value); }
  void RegisterAppForAdNetworkAttribution() override {}

  bool supported = true;
  std::vector<int> values;
};

class AttributionTest : public test::ServiceFixture {
 protected:
  // The context and both fakes are in place before the attribution service boots, because that
  // service already sends a value and reports while it boots. The reference returned belongs to
  // the present run; fetch a new one after a restart.
  ZelvoAttributionService& Start(bool first_install, Platform device = Platform::Ios) {
    framework::ContextBuilder::Create()
        .BeginContext("ctx/core-attribution")
        .PutData("skan-attr-window-time-limit", window)
        .PutData("skan-custom-event-map", AttributionManager::Instance().GetAttributionEventMap())
        .PutData("core-attribution/ios14skanmanagedby", managed_by);
    Boot<contracts::IUserService, test::FakeUserService>().first_install = first_install;
    analytics = &Boot<contracts::IAnalyticsService, test::FakeAnalyticsService>();
    return Boot<contracts::IZelvoAttributionService, ZelvoAttributionService>(skan, device);
  }

  // Those since the last call, each as "key=value key=value".
  std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    // Taking the list leaves the fake empty, which is why a bare call to Reports() serves to
    // discard what came before.
    for (const auto& event : std::exchange(analytics->events, {})) {
      std::vector<std::string> fields;
      // value() throws on a field without a value, so a null field fails the test instead of
      // passing as an empty text.
      for (const auto& [key, value] : event.data) fields.push_back(key + "=" + value.value());
      reports.push_back(support::Join(fields, " "));
    }
    return reports;
  }

  // In seconds, like the clock's Advance.
  int window = 86400;
  IOS14SKANManagedByProvider managed_by = IOS14SKANManagedByProvider::KG_CUSTOM;
  std::shared_ptr<RecordingSkan> skan = std::make_shared<RecordingSkan>();
  // Null until Start has run, so Reports may not be called before it.
  test::FakeAnalyticsService* analytics = nullptr;
};

// A value is the event's group times 16 plus the session number, so four groups of sixteen fill 0
// to 63. RevenueLte399 is group 2, hence RevenueLte399_3 is 2 * 16 + 3 = 35. Zero has a key of its
// own in place of SessionCount_0.
TEST_F(AttributionTest, TheMapPacksEventAndSessionIntoSixBits) {
  const AttributionManager& manager = AttributionManager::Instance();
  const contracts::ObjectMap map = manager.GetAttributionEventMap();
  EXPECT_EQ(map.size(), 64u);
  EXPECT_FALSE(map.Contains("SessionCount_0"));
  EXPECT_EQ(map.At("f6e0c134-47f3-4b02-b86b-2070fbb126f3"), 0);
  EXPECT_EQ(map.At("RevenueLte399_3"), 35);
  // 16 would need a fifth bit and run into the bits of the event.
  EXPECT_THROW(manager.GetCvValue(AttributionEvent::SessionCount, 16), framework::Exception);

  using enum AttributionEvent;
  // The upper limits are inclusive: 199 and 399 stay in the lower group, and a cent more moves to
  // the next.
  for (const auto& [price, event] : {std::pair(199.0, RevenueLte199),
                                     {199.01, RevenueLte399},
                                     {399, RevenueLte399},
                                     {399.01, RevenueGt399}}) {
    EXPECT_EQ(manager.GetEligibleRevenueEvent(price), event) << price;
  }
}

TEST_F(AttributionTest, TheFirstInstallIsRecordedOnceAndAndroidSendsNothing) {
  Start(true, Platform::Android).SendAttributionEvent("SessionCount_1");
  EXPECT_THAT(skan->values, IsEmpty());
  // Moves the clock so that a record written anew at the second start would show a different time
  // from the first.
  harness.Clock().Advance(500);
  KillAndRestart();

  const ZelvoAttributionService& service = Start(false, Platform::Android);
  EXPECT_EQ(store.GetString(kAppData), R"({"fit":1718452800,"systemVersion":2})");
  EXPECT_EQ(service.GetFirstInstallTimestamp(), 1718452800);
  EXPECT_FALSE(service.IsFirstInstallSession());
  Quit();
  // The object is still there after the quit but no longer gives out the stored time; -1 stands
  // for none.
  EXPECT_EQ(service.GetFirstInstallTimestamp(), -1);
}

TEST_F(AttributionTest, WithoutAReadableRecordThePlayerCountsAsOldAndGetsNoConversionValues) {
  // An empty text, text that is not JSON and a JSON null are treated alike: the record is replaced
  // by a fixed early install time with systemVersion 1, where a recorded first install has 2.
  for (const char* stored : {"", "not json", "null"}) {
    store.SetString(kAppData, stored);
    Start(false).SendAttributionEvent("SessionCount_1");
    EXPECT_EQ(store.GetString(kAppData), R"({"fit":1451606400,"systemVersion":1})");
    EXPECT_THAT(Reports(), IsEmpty());
    Restart();
  }
  EXPECT_THAT(skan->values, IsEmpty());
}

TEST_F(AttributionTest, TheConversionValueStartsAtZeroAndOnlyRises) {
  window = 1000;
  ZelvoAttributionService& service = Start(true);
  // No window has started at the first report, so its start is -1 and the time left comes out as
  // 1000 - (1718452800 + 1) = -1718451801. The estimated time is 86400 seconds after the update,
  // whatever the window's length.
  EXPECT_THAT(
      Reports(),
      ElementsAre(
          "method=method_init cv=-1 attr_win_left=-1718451801 attr_win_started=-1 est_attr_time=-1",
          "method=method_updatecv status=attempt crr_cv=-1 new_cv=0",
          "method=method_updatecv status=success cv=0 attr_win_left=1000 "
          "est_attr_time=1718539200"));

  // The first registration of a key stands: "as text" sends 5, not 60. A text that is a number is
  // accepted as one, and "x" leads to no value.
  service.RegisterAttributionEvent("APPLE-SKAN20", "as text", "5");
  service.RegisterAttributionEvent("APPLE-SKAN20", "as text", 60);
  service.RegisterAttributionEvent("APPLE-SKAN20", "no number", "x");
  // SessionCount_5 also maps to 5. An equal value is refused just as a lower one is, with the
  // reason cv_lower.
  for (const char* key : {"unknown", "no number", "as text", "SessionCount_5"}) {
    service.SendAttributionEvent(key);
  }
  EXPECT_THAT(skan->values, ElementsAre(0, 5));
  EXPECT_THAT(Reports(), ElementsAre(testing::_, testing::_, testing::_,
                                     "method=method_updatecv status=fail reason=cv_lower cv=5 "
                                     "attr_win_left=1000 est_attr_time=1718539200"));
}

TEST_F(AttributionTest, TheWindowSurvivesARestartAndClosesASecondAfterItsLength) {
  Start(true);
  KillAndRestart();
  // Exactly the window's length after its start, a value is still accepted; one second more closes
  // it.
  harness.Clock().Advance(86400);
  ZelvoAttributionService& service = Start(false);
  service.SendAttributionEvent("SessionCount_1");
  Reports();

  harness.Clock().Advance(1);
  service.SendAttributionEvent("SessionCount_2");
  // By the clock alone the window would be open again here, but once closed it stays closed.
  harness.Clock().SetUnixMilliseconds(1718452800'000);
  service.SendAttributionEvent("SessionCount_3");
  EXPECT_THAT(skan->values, ElementsAre(0, 1));
  EXPECT_THAT(Reports(), IsEmpty());
  // ts was set by the last accepted value, a day after that moment: 1718539200 + 86400 =
  // 1718625600. skanTS keeps the start of the window across the restart.
  EXPECT_EQ(store.GetString(kSkanData),
            R"({"id":"APPLE-SKAN20","ts":1718625600,"status":1,"skanStarted":true,)"
            R"("skanTS":1718452800,"crrSkanConversionValue":1})");
}

TEST_F(AttributionTest, AProviderThatHasNotStartedOrIsUnsupportedSendsNoValue) {
  // Booted for Android, where the service sends no values, so a value in skan could come only from
  // the provider built here by hand.
  ZelvoAttributionService& service = Start(true, Platform::Android);
  AppleSKANAttributionProvider provider(service, store, *analytics, *skan);
  EXPECT_FALSE(provider.SendUpdateConversionValue(3));
  skan->supported = false;
  EXPECT_FALSE(provider.SendUpdateConversionValue(3));
  EXPECT_THAT(Reports().back(), testing::HasSubstr("reason=not_supported cv=-1 attr_win_left=-1"));
  EXPECT_THAT(skan->values, IsEmpty());
}

TEST_F(AttributionTest, WhereAdjustManagesTheValueOnlyAConfiguredProviderReportsItsUpdates) {
  managed_by = IOS14SKANManagedByProvider::ADJUST;
  ZelvoAttributionService& service = Start(true);
  AdjustAttributionProvider provider(service, store, *analytics);
  provider.SetConfigFromContext();
  // The configuration is read before the start, and the event is published after it. With no
  // window under way, the report gives -1 for both times.
  provider.Start();
  analytics->PublishEvent(contracts::AdjustIOS14SKANConversionValueUpdateEvent(9));

  EXPECT_THAT(skan->values, IsEmpty());
  EXPECT_THAT(Reports(), ElementsAre("method=method_updatecv status=success cv=9 "
                                     "attr_win_left=-1 est_attr_time=-1"));
}

// The stored number rises by one per run. Set to 14, it becomes 15 in the third run, which sends
// SessionCount_15 as 15 and the revenue of 500 as 3 * 16 + 15 = 63. The fourth run is past 15, so
// neither of its two sends gets through, which accounts for the two messages.
TEST_F(AttributionTest, MilestonesCarryTheRunsNumberForSixteenRuns) {
  const auto run = [&](bool first_install) {
    Start(first_install);
    auto& service = Boot<contracts::IAttributionService, AttributionService>();
    service.SendEvent(AttributionEvent::SessionCount);
    if (store.GetInt("_AttributionSessionValue") >= 15) service.SendRevenueEvent(500);
    KillAndRestart();
  };
  run(true);
  run(false);
  store.SetInt("_AttributionSessionValue", 14);
  run(false);
  run(false);
  EXPECT_THAT(skan->values, ElementsAre(0, 1, 15, 63));
  EXPECT_EQ(harness.Log().Count("Current session value exceed max value 15."), 2);

  // A player who is not new and has no stored number gets no attribution, rather than starting to
  // count from zero.
  store.Remove("_AttributionSessionValue");
  run(false);
  EXPECT_TRUE(harness.Log().Contains("Cannot send attribution event SessionCount. Attribution"));
}

}  // namespace
}  // namespace duovex::analytics
