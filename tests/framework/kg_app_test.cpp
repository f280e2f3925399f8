/*
 * Checks the start of the app, which runs four tiers of services in order and holds some of them
 * back behind two gates. The fixture replaces each tier with a stub that notes its number, and
 * keeps the gates so that a test can open them when it wants. Tier 1 receives the first gate,
 * which releases tiers 2 and 3; tier 3 receives the second, which releases tier 4 and the
 * completion signal. Further tests cover bad configurations, forwarded events and the tracking
 * prompt.
 */
#include "framework/app/kg_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/context/context.h"
#include "framework/events/event_dispatcher.h"
#include "framework/infra/application_info.h"
#include "framework/scheduler/itask_scheduler_service.h"
#include "framework/services/service_locator.h"
#include "tests/framework/error_matchers.h"
#include "tests/support/engine_harness.h"

namespace duovex::framework {
namespace {

using test::ThrowsCode;
using testing::ElementsAre;
using Gate = KGAppServices::Gate;

class KGAppTest : public testing::Test {
 protected:
  KGAppTest() {
    Context::GetInstance().CreateContext("AnalyticsService");
    KGApp::OnInitCompleted().connect([this] { steps.push_back("done"); });
    // The assignments inside the arguments keep a copy of each gate for the test and pass the same
    // gate on to Tier.
    config.services = {
        .create_tier1 = [this](Gate gate, auto) { return Tier("1", compliance_ready = gate); },
        .create_tier2 = [this] { return Tier("2"); },
        .create_tier3 = [this](Gate gate) { return Tier("3", boot_checks_done = gate); },
        .create_tier4 = [this] { return Tier("4"); },
        .track_event = [this](auto& name, auto& data) { tracked.emplace_back(name, data); },
        .is_first_install_session = [] { return true; },
        .get_first_install_timestamp = [] { return 77; },
    };
  }

  ServiceBatch Tier(const char* name, const Gate& gate = {}) {
    // Opened before the tier is noted, so a next tier that started at once would show up ahead of
    // its predecessor. Tiers 2 and 4 pass no gate, and the empty default skips this.
    if (gate && gates_open_at_once) gate();
    steps.push_back(name);
    return {};
  }

  test::EngineHarness harness;
  KGAppConfig config{.kg_app_id = "Zudodez", .force_culture_thread_info = "Invariant"};
  bool gates_open_at_once = false;
  Gate compliance_ready;
  Gate boot_checks_done;
  std::vector<std::string> steps;
  std::vector<std::pair<std::string, KGAppServices::EventData>> tracked;
};

TEST_F(KGAppTest, EachGateHoldsItsTiersBackAndOpensOnce) {
  KGApp::Init(config);
  // Time alone must not open a gate.
  harness.Wait(5);
  EXPECT_THAT(steps, ElementsAre("1"));
  // The install data comes from the services, so until the first gate opens these are the fallback
  // values.
  EXPECT_FALSE(KGApp::IsFirstInstallSession());
  EXPECT_EQ(KGApp::GetFirstInstallTimestamp(), -1);

  compliance_ready();
  // The second call must not start tiers 2 and 3 again.
  compliance_ready();
  EXPECT_THAT(steps, ElementsAre("1", "2", "3"));
  EXPECT_FALSE(KGApp::Initialized());
  EXPECT_EQ(KGApp::GetFirstInstallTimestamp(), 77);
  EXPECT_TRUE(ServiceLocator::Instance().HasService<ITaskSchedulerService>());

  boot_checks_done();
  boot_checks_done();
  // Once started, another Init adds no steps.
  KGApp::Init(config);
  EXPECT_THAT(steps, ElementsAre("1", "2", "3", "4", "done"));
  EXPECT_TRUE(KGApp::Initialized());
}

TEST_F(KGAppTest, AGateOpenedInsideItsTierWaitsForTheTierToEnd) {
  gates_open_at_once = true;
  KGApp::Init(config);
  // Both gates were opened while their tiers were still being created, yet the order is the same
  // as with late gates.
  EXPECT_THAT(steps, ElementsAre("1", "2", "3", "4", "done"));
  EXPECT_EQ(KGApp::AppId(), "Zudodez");
  EXPECT_EQ(ApplicationInfo::ApplicationId(), "Zudodez");
  EXPECT_EQ(KGApp::RunMode(), Mode::Production);
}

TEST_F(KGAppTest, RefusesABadConfiguration) {
  EXPECT_THAT([] { KGApp::Init({}); }, ThrowsCode(60400005));
  EXPECT_THROW(KGApp::Init({.kg_app_id = "a", .force_culture_thread_info = "no such thing"}),
               ArgumentException);
  // Neither refused Init left an application id behind.
  EXPECT_THAT(ApplicationInfo::ApplicationId, ThrowsCode(60400002, "Missing ApplicationId"));

  Context::Destroy();
  // With the context destroyed Init does not throw, but the id cannot be read afterwards.
  KGApp::Init(config);
  EXPECT_THAT(KGApp::AppId, ThrowsCode(60400002, "KEY__KG_APP_ID"));
}

TEST_F(KGAppTest, ForwardsNamedEventsToAnalyticsFromTier2On) {
  const auto publish = [](EventPayload payload) {
    EventDispatcher::DispatchEvent("analytics_event_track", payload);
  };
  KGApp::Init(config);
  // Published before tier 2 exists, so it is dropped and not kept for later.
  publish({{"event_name", "too_early"}});
  compliance_ready();
  publish({{"event_name", "att_funnel"}, {"count", 3}});
  // A name that is not a string, like no name at all, keeps the event from being forwarded.
  publish({{"event_name", 5}});
  publish({});

  ASSERT_EQ(tracked.size(), 1u);
  // The event's name stays among its data, and the number 3, which is no string, is passed on
  // without a value.
  EXPECT_EQ(tracked[0].first, "att_funnel");
  EXPECT_EQ(tracked[0].second,
            (KGAppServices::EventData{{"event_name", "att_funnel"}, {"count", std::nullopt}}));
}

TEST_F(KGAppTest, SaysWhyTheTrackingPromptIsNotShown) {
  AppTrackingState state;
  std::string reason;
  // Set before Init, which takes the configuration. The state is captured by reference, so each
  // case below can still change it.
  config.has_apple_tracking_onboarding_view_controller = true;
  config.services.app_tracking_state = [&] { return state; };
  // Clears the reason left by the case before. In the second case that is "not_supported", so an
  // empty reason proves that this hook ran.
  config.services.track_popup_query = [&](bool, bool, bool) { reason = ""; };
  config.services.track_popup_not_shown = [&](auto& why, auto&) { reason = why; };
  KGApp::Init(config);

  // An empty reason stands for a prompt that may be shown. An earlier answer, whether yes or no,
  // gives "responded_before", while onboarding shown before gives "unknown".
  const std::pair<AppTrackingState, std::string> cases[] = {
      {{}, "not_supported"},
      {{.supported = true}, ""},
      {{.supported = true, .authorized = true}, "responded_before"},
      {{.supported = true, .denied_or_restricted = true}, "responded_before"},
      {{.supported = true, .onboarding_shown_before = true}, "unknown"},
  };
  for (const auto& [given, expected] : cases) {
    state = given;
    EXPECT_EQ(KGApp::ShouldShowAppleAppTrackingTransparencyPopup(), expected.empty());
    EXPECT_EQ(reason, expected);
  }
}

}  // namespace
}  // namespace duovex::framework
