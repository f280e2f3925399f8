/*
 * Runs the analytics service against a quiet attribution SDK and fake user and compliance
 * services. Start copies settings into the context, loads the services it depends on and boots the
 * service, so a test changes settings and back_ends before calling it. Results are read at two
 * ends: the events buffered for our own SDK and those handed to apps_flyer. Tests with several
 * configurations call Restart between them; buffered events outlive it, which one test relies on
 * and another avoids by emptying the store.
 */
#include "analytics/analytics_service.h"

#include <future>

#include <gmock/gmock.h>

#include "analytics/adapters/apps_flyer_scene_component.h"
#include "analytics/provider_lock.h"
#include "analytics/sdk/ka.h"
#include "contracts/analytics/implementation_events.h"
#include "engine/core/time.h"
#include "framework/context/context.h"
#include "platform/apps_flyer/desktop_apps_flyer.h"
#include "tests/analytics/sdk_fixture.h"
#include "tests/support/fakes/fake_core_compliance_service.h"
#include "tests/support/fakes/fake_user_service.h"

namespace duovex::analytics {
namespace {

using contracts::EventData;
using framework::AnyValue;
using framework::Platform;
using testing::ElementsAre;
using testing::Pair;
using RunMode = contracts::ATTAttributionAdapterRunMode;
using Tracking = contracts::AppTrackingAuthorizationStatus;

// Says nothing of its own accord, and remembers what it is told.
struct QuietAppsFlyer : platform::DesktopAppsFlyer {
  // Leads to the "couldn't be initialized" log entry; the customer id is set and events are sent
  // even so.
  void StartSdk() override { throw std::runtime_error("no service"); }
  void SetCustomerUserId(const Text& value) override { customer = value; }
  std::string GetAppsFlyerId() const override { return id; }
  void SendEvent(const std::string& name, const EventValues& values) override {
    events.emplace_back(name, values);
  }

  std::string id;
  Text customer;
  std::vector<std::pair<std::string, EventValues>> events;
};

class AnalyticsServiceTest : public SdkFixture {
 protected:
  AnalyticsService& Start() {
    auto& context = framework::Context::GetInstance();
    // With no settings the context isn't created at all, which is a case of its own in the
    // readiness test.
    if (!settings.empty()) context.CreateContext("AnalyticsService");
    for (const auto& [key, value] : settings) context.PutData("AnalyticsService", key, value);

    framework::ServiceBatch batch;
    // This is the object the test holds, so later changes to core reach the running service.
    batch.Add<contracts::IZelvoCoreComplianceService>(core);
    batch.Emplace<contracts::IUserService, test::FakeUserService>();
    Registry().LoadServices(std::move(batch));
    return Boot<contracts::IAnalyticsService, AnalyticsService>(back_ends);
  }

  // The events that the SDK did not make by itself.
  Names Tracked() const {
    Names names = BufferedNames();
    // Dropped wherever they occur, so a test can't track an event under one of these names and
    // find it here.
    for (const char* own : {"i", "l", "post_login"}) std::erase(names, own);
    return names;
  }

  static AppsFlyerSceneComponent& Receiver() {
    return *engine::Scene::FindComponent<AppsFlyerSceneComponent>();
  }

  // A complete set, with which the service is ready. The null AppsFlyerAppId doesn't prevent that,
  // and the one entry in the token map decides which event name the provider gets.
  std::map<std::string, AnyValue> settings = {
      {"AttributionImplementationId", "AppsFlyer"},
      {"ApplicationId", "Zudodez"},
      {"AppsFlyerDevKey", "key"},
      {"AppsFlyerAppId", nullptr},
      {"AppsFlyerCustomEventTokenMap", contracts::EventTokenMap{{"gameover", "unused"}}}};
  std::shared_ptr<test::FakeCoreComplianceService> core =
      std::make_shared<test::FakeCoreComplianceService>();
  std::shared_ptr<QuietAppsFlyer> apps_flyer = std::make_shared<QuietAppsFlyer>();
  AnalyticsBackEnds back_ends{.apps_flyer = apps_flyer};
};

TEST_F(AnalyticsServiceTest, EverythingReachesOurSdkButOnlyMappedEventsAndRevenueTheProvider) {
  AnalyticsService& service = Start();
  service.TrackEvent("ui");
  service.TrackEvent("gameover", {{"score", "5"}});
  // Amounts are in hundredths: 5 with EUR becomes "0.05", and 199 without a currency becomes
  // "1.99" in USD.
  service.TrackRevenue(5, {{"isoCurrencyCode", "EUR"}});
  service.TrackRevenue(199);
  // Makes an event without tracking it, so no "s" appears among the tracked names below. The id of
  // an adapter not in use gives no event.
  EXPECT_EQ(std::any_cast<Event>(service.CreateServerRevenueEvent("KelvraAnalytics", 1)).e, "s");
  EXPECT_FALSE(service.CreateServerRevenueEvent("Adjust", 1).has_value());
  store.OnAdapterFailed().emit({{{"adapter", "trial"}}});

  const auto purchase = [](const char* currency, const char* revenue) {
    return Pair(
        "af_purchase",
        EventData{{"af_currency", currency}, {"af_revenue", revenue}, {"af_quantity", "1"}});
  };
  EXPECT_THAT(apps_flyer->events, ElementsAre(Pair("gameover", EventData{{"score", "5"}}),
                                              purchase("EUR", "0.05"), purchase("USD", "1.99")));
  EXPECT_THAT(Tracked(), ElementsAre("ui", "gameover", "r", "r", "data_adapter_inconsistency"));
  EXPECT_EQ(LastPayload().At("adapter"), "trial");
}

TEST_F(AnalyticsServiceTest, PayloadAdditionsShareTheContextsMap) {
  const auto extras = std::make_shared<contracts::PayloadAdditions>();
  settings["PayloadExtras"] = extras;
  AnalyticsService& service = Start();
  service.AddConfigFromContext("test_key", [] { return "old"; });
  service.AddConfigFromContext("variant_key", [] { return "gone"; });
  // Adding a key again replaces its value, and the removed key leaves the shared map, so extras
  // ends with test_key alone.
  service.AddConfigFromContext("test_key", [] { return "new"; });
  service.RemoveConfigFromContext("variant_key");
  service.TrackEvent("x");

  EXPECT_THAT(extras->Keys(), ElementsAre("test_key"));
  EXPECT_EQ(LastPayload(), (EventData{{"test_key", "new"}, {"o", "1"}, {"t", "1718452800"}}));
}

TEST_F(AnalyticsServiceTest, OneAdapterThatIsNotReadyKeepsTheServiceFromTracking) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"'KelvraAnalytics'", [&] { settings.clear(); }},
      {"'KelvraAnalytics'", [&] { settings["ApplicationId"] = 7; }},
      {"'AppsFlyer'", [&] { settings.erase("AppsFlyerDevKey"); }},
      {"'Adjust'", [&] { settings.erase("AttributionImplementationId"); }}};
  const auto complete = settings;
  for (const auto& [culprit, spoil] : cases) {
    // The cases alter the member itself, so it is restored from the copy before each one. The
    // store is emptied too, so that nothing kept from the previous case can affect the next.
    settings = complete;
    spoil();
    store.DeleteAll();
    harness.Log().Clear();
    Start().TrackEvent("dropped");
    EXPECT_TRUE(harness.Log().Contains(std::string(culprit) + " AnalyticsAdapter is not ready"));
    EXPECT_THAT(Tracked(), testing::IsEmpty());
    Restart();
  }
}

TEST_F(AnalyticsServiceTest, TheProviderOnlyEverGetsNewerUnlessForced) {
  using Id = std::optional<std::string>;
  const struct {
    Id stored, requested;
    bool force;
    std::string active;
    bool writes;
  } cases[] = {{{}, "Adjust", false, "Adjust", true},
               {{}, {}, false, "AppsFlyer", true},
               {"Adjust", "AppsFlyer", false, "AppsFlyer", true},
               {"AppsFlyer", "Adjust", false, "AppsFlyer", true},
               {"AppsFlyer", "Adjust", true, "Adjust", true},
               {"Adjust", "Adjust", false, "Adjust", false},
               {"junk", "AppsFlyer", false, "AppsFlyer", false}};
  // Adjust may give way to AppsFlyer, but the way back needs force: without it AppsFlyer stays and
  // is written again. An equal stored id is left alone, and so is "junk", which yields AppsFlyer
  // as the active provider while the store keeps the old text.
  for (const auto& c : cases) {
    store.SetNullableString("TrackingAttributionImplId", c.stored);
    const int flushes = store.flush_count;
    EXPECT_EQ(LockAttributionProvider(c.requested, c.force, store, framework::Logger::Global()),
              c.active);
    EXPECT_EQ(store.flush_count > flushes, c.writes);
    EXPECT_EQ(store.GetNullableString("TrackingAttributionImplId"), c.writes ? c.active : c.stored);
  }
}

TEST_F(AnalyticsServiceTest, TheRunModeAndThePlatformDecideTheAttributionAdapter) {
  const struct {
    RunMode mode;
    Platform platform;
    Tracking status;
    std::string added;
  } cases[] = {{RunMode::Normal, Platform::Ios, Tracking::Denied, "AppsFlyer"},
               {RunMode::Off, Platform::Ios, Tracking::Authorized, "AppsFlyer"},
               {RunMode::Off, Platform::Ios, Tracking::Denied, ""},
               {RunMode::RunOffline, Platform::Ios, Tracking::Authorized, ""},
               {RunMode::RunDisabled, Platform::EngineEditor, Tracking::Denied, "Mock"},
               {RunMode::RunDisabled, Platform::Android, Tracking::Denied, "AppsFlyer"},
               {RunMode{9}, Platform::Android, Tracking::Denied, ""}};
  core->supported = true;
  // Off adds the adapter on Ios once tracking is authorized, Normal adds it even when denied, and
  // RunOffline leaves it out even when authorized. Android gets AppsFlyer despite RunDisabled, the
  // editor gets Mock, and the value 9 adds nothing. The service has to be ready in all rows, with
  // or without an adapter.
  for (const auto& c : cases) {
    settings["ATTAttributionRunMode"] = c.mode;
    back_ends.platform = c.platform;
    core->status = c.status;
    const AnalyticsService& service = Start();
    EXPECT_TRUE(service.IsReady());
    for (const char* id : {"AppsFlyer", "Mock"}) {
      EXPECT_EQ(service.GetImplementationById(id) != nullptr, c.added == id) << &c - cases;
    }
    Restart();
  }
}

TEST_F(AnalyticsServiceTest, TheTrackingAnswerBringsTheProviderAndTheRealAdvertisingIdOnce) {
  core->supported = true;
  core->personal_data.refused = contracts::DataAccessLinks::kPlatformAdvertisingIdKey;
  AnalyticsService& service = Start();
  EXPECT_EQ(service.GetImplementationById("AppsFlyer"), nullptr);
  EXPECT_EQ(LastPayload().At("idfa"), "00000000-0000-0000-0000-000000000000");

  // Tracking is authorized but the id is still refused, so the service has to ask again at the
  // next status change, which yields idfa-1. Once it has that, it ignores the id that follows.
  core->ChangeStatus(Tracking::Authorized);
  core->personal_data.refused = "";
  core->ChangeStatus(Tracking::Authorized);
  core->personal_data.ids[contracts::DataAccessLinks::kPlatformAdvertisingIdKey] = "ignored";
  core->ChangeStatus(Tracking::Authorized);
  EXPECT_EQ(LastPayload().At("idfa"), "idfa-1");

  service.TrackEvent("gameover");
  // A single entry shows that three authorizations added the provider once.
  EXPECT_EQ(apps_flyer->events.size(), 1u);
}

TEST_F(AnalyticsServiceTest, SessionEventsAreRelayedWhileSubscribed) {
  AnalyticsService& service = Start();
  std::string heard;
  auto ending = service.OnSessionEnding([&] { heard += "ending "; });
  const auto ended = service.OnSessionEnded([&] { heard += "ended "; });
  const auto created = service.OnSessionCreated([&] { heard += "created "; });
  harness.Minimize();
  harness.Restore();
  // Ends one subscription and leaves the others, so the second Minimize adds "ended " alone.
  ending.Clear();
  harness.Minimize();
  EXPECT_EQ(heard, "ending ended created ended ");
}

TEST_F(AnalyticsServiceTest, TheProvidersIdIsRetriedAndReportedOnceForEachInstallation) {
  Start();
  harness.Step();
  EXPECT_TRUE(harness.Log().Contains("AppsFlyer couldn't be initialized"));
  EXPECT_EQ(apps_flyer->customer, test::FakeUserService().user_id);

  apps_flyer->id = "af-1";
  // The id is not noticed at once: 29 steps after it is set nothing has been tracked, and the
  // thirtieth brings the report.
  harness.Step(29);
  EXPECT_THAT(Tracked(), testing::IsEmpty());
  harness.Step();
  EXPECT_EQ(LastPayload().At("afid"), "af-1");

  Restart();
  // Buffered events outlive the Restart, so the first run's two mapping events lead the list. The
  // last name is the test's own event, after which 40 steps bring no further report.
  Start().TrackEvent("appsflyer_id_mapping");
  harness.Step(40);
  EXPECT_THAT(Tracked(), ElementsAre("appsflyer_id_mapping", "id_mapping", "appsflyer_id_mapping"));
}

TEST_F(AnalyticsServiceTest, ARevokeDateAllowsOneMoreSendingOnceItHasPassed) {
  const auto date = engine::Time::UtcNow() + std::chrono::seconds(100);
  settings["RevokeEventPersistence"] = contracts::RevokeDates{{"once", date}};
  // Marks the event as sent already, which holds back the first request until the revoke date.
  store.SetBool("EventSent_once", true);
  AnalyticsService& service = Start();
  const contracts::TrackEventRequest request("AppsFlyer", "once", {}, true);

  service.PublishEvent(request);
  EXPECT_THAT(Tracked(), testing::IsEmpty());
  harness.Clock().Advance(100);
  service.PublishEvent(request);
  // The used date is stored beside the sent flag, so the same date doesn't allow another sending.
  service.PublishEvent(request);
  EXPECT_THAT(Tracked(), ElementsAre("once"));
  EXPECT_EQ(store.flushed.At("EventSent_once_RevokeDate"),
            contracts::StoredValue(date.UnixSeconds()));
}

TEST_F(AnalyticsServiceTest, CallbacksFromAnotherThreadAreKeptAndTrackedAsText) {
  AnalyticsService& service = Start();
  // The init capture calls Receiver on the test's thread, so the scene is not searched from the
  // other one.
  auto calls = std::async(std::launch::async, [&receiver = Receiver()] {
    for (int i = 0; i < 2; ++i) {
      receiver.onConversionDataSuccess(R"({"status":"Organic"})");
      receiver.onAppOpenAttribution(R"({"first":true,"cost":1.5,"link":null})");
    }
  });
  while (calls.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) harness.Step();

  // The conversion data is tracked once though it arrives twice, while both app opens are tracked.
  EXPECT_THAT(Tracked(), ElementsAre("appsflyer_conversion_event", "appsflyer_appopenttribution",
                                     "appsflyer_appopenttribution"));
  EXPECT_THAT(LastPayload(), testing::IsSupersetOf(EventData{
                                 {"first", "True"}, {"cost", "1.5"}, {"link", std::nullopt}}));
  EXPECT_EQ(service.GetTrackingProviderConversionPayload("AppsFlyer")->At("status"), "Organic");
  // The kept payload retains the boolean, unlike the tracked event, where true turned into "True".
  EXPECT_EQ(service.GetTrackingProviderAppOpenAttributionPayload("AppsFlyer")->At("first"), true);
  EXPECT_FALSE(service.GetTrackingProviderConversionPayload("Adjust"));
}

TEST_F(AnalyticsServiceTest, UnusableCallbacksAreLoggedAndPublishNothing) {
  using Component = AppsFlyerSceneComponent;
  const struct {
    void (Component::*callback)(const Component::Text&);
    Component::Text text;
    const char* logged;
  } cases[] = {{&Component::onConversionDataSuccess, {}, "TD=Exists CD=Null AP=Exists SV=Exists"},
               {&Component::onConversionDataSuccess, "{", "during execution in step: 1"},
               {&Component::onConversionDataFail, {}, "ER=Null"},
               {&Component::onAppOpenAttribution, {}, "AD=Null"},
               {&Component::onAppOpenAttribution, "[1]", "cannot be parsed"},
               {&Component::onAppOpenAttribution, "null", "AppOpenAttributionData is null"},
               {&Component::onAppOpenAttributionFailure, {}, "ER=Null"}};
  AnalyticsService& service = Start();
  service.ImplementationEventDelegate().connect([](const auto& e) { ADD_FAILURE() << e.type; });
  // Text that is missing, broken, or valid JSON but not an object, such as "[1]" and "null", is
  // turned away at different points, and the logged text tells which one was reached.
  for (const auto& c : cases) {
    harness.Log().Clear();
    (Receiver().*c.callback)(c.text);
    EXPECT_TRUE(harness.Log().Contains(c.logged)) << c.logged;
  }
}

}  // namespace
}  // namespace duovex::analytics
