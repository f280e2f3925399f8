/*
 * Runs the A/B test service against a local server and a store that lasts from one run to the
 * next. At a start the service either registers for a test or asks about the stored one, confirms
 * or refuses an assignment through notify-status, and then reports that the boot flow is over. The
 * callbacks of the client's test and the signals of the service write into one string, so a single
 * comparison checks both what happened and in which order. Tests prepare replies and stored text
 * first, then call RunFlow, or Begin when they need to act while a call is still on its way.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/context/context_builder.h"
#include "online/ab_test/ab_test_context.h"
#include "online/ab_test/ab_test_mocks.h"
#include "online/ab_test/ab_test_service.h"
#include "tests/online/online_fixture.h"
#include "tests/support/hostile_replies.h"

namespace duovex::online {
namespace {

using namespace contracts;
using testing::ElementsAre;
using testing::IsEmpty;

// The tests read and write these entries directly, to begin from a stored state or to see what a
// run leaves behind.
constexpr char kInstanceKey[] = "sttg/abservice/abconfig";
constexpr char kConfigKey[] = "sttg/abservice/config";
constexpr char kHistoryKey[] = "sttg/abservice/abtest_history";
constexpr char kNotifyPath[] = "/v2/test/T/notify-status";

// The slug is the one under which RecordingTest registers, so this reply finds its implementation
// on the client.
std::string Assignment(const std::string& status, const std::string& key = "T") {
  return R"({"testKey":")" + key +
         R"(","variantKey":7,"testSlug":"slug","variantData":{"TrashCan":1},"testInstanceStatus":")" +
         status + R"("})";
}

class RecordingTest : public AbstractABTest {
 public:
  // Refers to the fixture's string rather than a copy, so that the entries of the test and those
  // of the service's signals stay in the order in which they came.
  explicit RecordingTest(std::string& events) : AbstractABTest("slug"), events_(events) {}
  void RegisterSuccessHandler(const ABTestInstanceData&) override { events_ += "impl-in "; }
  void ExitTestHandler(const std::string&, const std::string&) override { events_ += "impl-out "; }

 private:
  std::string& events_;
};

class ABTestTest : public OnlineFixture {
 protected:
  static framework::ContextDataBuilder Context() {
    return framework::ContextBuilder::Create().BeginContext("ctx/abservice");
  }

  // Starts the service; by default the client implements the test.
  void Begin(std::unique_ptr<IABTestApiAdapter> api = nullptr) {
    // A test may start the service several times, and each run is compared on its own.
    events.clear();
    Context().PutData("testimplementations", ABTestList{std::make_shared<RecordingTest>(events)});
    framework::ServiceBatch batch;
    service = &batch.Emplace<IABTestService, ABTestService>(std::move(api));
    // The listeners have to be connected before LoadServices, as the service refuses to start
    // without them. "done" has no space after it because nothing may follow the end of the flow.
    service->OnRegisterTestSuccess().connect(
        [this](const auto& e) { events += "success:" + *e.instance_data.variant_key + " "; });
    service->OnRegisterTestFail().connect([this](const auto& e) {
      events += std::to_string(e.error_code) + ":" + e.error_message + " ";
    });
    service->OnExitTest().connect(
        [this](const auto& e) { events += "exit:" + *e.instance_data.test_key + " "; });
    service->OnBootFlowCompleted().connect([this] { events += "done"; });
    Registry().LoadServices(std::move(batch));
  }

  std::string RunFlow() {
    Begin();
    harness.SettleNetwork();
    EXPECT_TRUE(service->IsABTestLoaded() && !service->IsABTestLoading());
    return events;
  }

  void FreshInstall() {
    // A stored assignment, or the time of the last call, would keep the next case from
    // registering.
    store.DeleteAll();
    NextRun();
  }

  // Gives "none" both without a test and for a test without a status.
  std::string Status() const {
    return service->GetRegisteredTest()
        .value_or(ABTestInstanceData())
        .test_instance_status.value_or("none");
  }

  ABTestService* service = nullptr;
  std::string events;
};

TEST_F(ABTestTest, RegistersAcceptsAndTagsAnalytics) {
  server.On("/v2/register", {.body = Assignment("ASSIGNED")});
  server.On(kNotifyPath, {.body = Assignment("ACCEPTED")});
  EXPECT_EQ(RunFlow(), "impl-in success:7 done");

  auto request = LastBody("/v2/register");
  EXPECT_EQ(request["type"], "NEW_USER");
  EXPECT_EQ(request["userId"], "U");
  EXPECT_EQ(request["sdkVersion"], "4.2.2");
  EXPECT_EQ(LastBody(kNotifyPath)["testInstanceStatus"], "ACCEPTED");
  // Read with at(), so the key has to be present and null, not left out.
  EXPECT_TRUE(LastBody(kNotifyPath).at("reason").is_null());
  EXPECT_EQ(Status(), "ACCEPTED");
  EXPECT_EQ(service->GetRegisteredTest()->VariantDataAsStr(), R"({"TrashCan":1})");
  EXPECT_EQ(analytics->additions.At("test_key")(), "T");
  EXPECT_EQ(analytics->additions.At("variant_key")(), "7");

  Quit();
  // The tags belong to the running service and must go when it ends.
  EXPECT_TRUE(analytics->additions.empty());
}

TEST_F(ABTestTest, EachRegisterReplyHasItsOutcome) {
  // An empty reject_reason means that no notice may be sent. A test that is already ACCEPTED needs
  // no confirmation, and replies that contain no test leave nothing to refuse. Only the two tests
  // that the client cannot run, one without an implementation and one without variant data, are
  // answered with a reason.
  const struct {
    test::Reply reply;
    const char *events, *status, *reject_reason = "";
  } kCases[] = {
      {{200, Assignment("ACCEPTED")}, "success:7 done", "ACCEPTED"},
      {{200, "{}"}, "904:INVALID_JSON done", "none"},
      {{200, R"({"testKey":"T","testSlug":"other","variantData":{}})"},
       "906:NO_CLIENT_TEST_INSTANCE_IMPL done",
       "none",
       "NO_CLIENT_TEST_INSTANCE_IMPL"},
      {{200, R"({"testKey":"T","testSlug":"slug"})"},
       "905:INVALID_VARIANT done",
       "none",
       "INVALID_VARIANT"},
      {{503, R"({"errorCode":10002,"errorMessage":"later"})"}, "10002:later done", "none"},
      {{200, "<html>"}, "10000:Cannot parse error response done", "none"},
  };
  for (const auto& c : kCases) {
    FreshInstall();
    server.On("/v2/register", c.reply);
    EXPECT_EQ(RunFlow(), c.events);
    EXPECT_EQ(Status(), c.status);
    const auto notice = LastBody(kNotifyPath);
    // The body is null when no notice went out. A notice without a reason gives "?", which matches
    // no case.
    EXPECT_EQ(notice.is_null() ? "" : notice.value("reason", "?"), c.reject_reason);
  }
}

// Info, at which the calls' failures are logged, is not written; a reply refused for its size is.
TEST_F(ABTestTest, AReplyRefusedForItsSizeIsLoggedInALineThatIsWritten) {
  // The first body is 40960 spaces before a valid "{}", so its size is the one thing wrong with
  // it. The second has a small body and too many headers.
  const struct {
    test::Reply reply;
    const char* logged;
  } kCases[] = {
      {{.body = std::string(40 << 10, ' ') + "{}"},
       "Register API call refused the server's reply: The reply is too large"},
      {{.body = "{}", .headers = test::HeaderFlood()},
       "Register API call refused the server's reply: The reply's headers are too large"},
  };
  for (const auto& [reply, logged] : kCases) {
    FreshInstall();
    // The check below expects exactly one warning, so those of the case before must be gone.
    harness.Log().Clear();
    server.On("/v2/register", reply);
    EXPECT_THAT(RunFlow(), testing::EndsWith("done"));
    EXPECT_THAT(harness.Log().Lines(engine::LogType::Warning),
                ElementsAre(testing::HasSubstr(logged)));
  }
}

TEST_F(ABTestTest, TheWeakPolicyTakesATestThatTheClientDoesNotKnow) {
  Context().PutData("testimplementationpolicy", TestImplPolicy::Weak);
  // The reply names no slug, so no implementation matches it. Under this policy that is no error:
  // the success is reported, without an "impl-in" before it.
  server.On(
      "/v2/register",
      {.body =
           R"({"testKey":"T","variantKey":"v","variantData":{},"testInstanceStatus":"ACCEPTED"})"});
  EXPECT_EQ(RunFlow(), "success:v done");
}

TEST_F(ABTestTest, EvenAFailedCallThrottlesTheNextForTwelveHours) {
  Begin(std::make_unique<MockABTestApiAdapter>());
  // The call through the mock fails with code 0 and an empty message.
  EXPECT_EQ(events, "0: done");

  NextRun();
  // Twelve hours are 43200 seconds. One second short of that, the flow ends without a call, and
  // the one added below opens the way. The limit counts from the failed call: the run in between
  // does not push it back.
  harness.Clock().Advance(43199);
  Begin();
  EXPECT_EQ(events, "done");

  NextRun();
  harness.Clock().Advance(1);
  user->first_install = false;
  RunFlow();
  EXPECT_EQ(LastBody("/v2/register")["type"], "EXISTING_USER");
}

TEST_F(ABTestTest, AnUnconfirmedAssignmentIsAcceptedAtTheNextStart) {
  server.On("/v2/register", {.body = Assignment("ASSIGNED")});
  // The server has no reply prepared for the confirmation, so the assignment is stored but neither
  // the client's test nor the listeners hear of it.
  EXPECT_EQ(RunFlow(), "done");
  EXPECT_EQ(Status(), "ASSIGNED");

  NextRun();
  // The next run asks first whether the test still goes on, and only then confirms it and reports
  // the success.
  server.On("/v2/test/T", {.body = R"({"testStatus":"PUBLISHED"})"});
  server.On(kNotifyPath, {.body = Assignment("ACCEPTED")});
  EXPECT_EQ(RunFlow(), "impl-in success:7 done");
  EXPECT_EQ(server.Requests().at(0).target,
            "/v2/test/T?appVersion=" + framework::ApplicationInfo::Version());
}

TEST_F(ABTestTest, OnlyAnAbortOrAReleaseEndsATest) {
  for (const std::string status : {"PUBLISHED", "STOPPED", "", "ABORTED", "USERS_RELEASED"}) {
    // An unknown or empty status, and even STOPPED, leaves the user in the test and the analytics
    // tagged.
    const bool ends = status == "ABORTED" || status == "USERS_RELEASED";
    NextRun();
    store.SetString(kInstanceKey, Assignment("ACCEPTED"));
    server.On("/v2/test/T", {.body = R"({"testStatus":")" + status + R"("})"});
    EXPECT_EQ(RunFlow(), ends ? "impl-out exit:T done" : "done") << status;
    EXPECT_EQ(service->IsInABTest(), !ends);
    EXPECT_EQ(analytics->additions.empty(), ends);
  }
  EXPECT_EQ(store.GetString(kInstanceKey), "null");
  auto history = *support::ParseJson(store.GetString(kHistoryKey));
  // The store is kept between the runs, so the history holds both endings, the abort and the
  // release.
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[1]["testKey"], "T");
  EXPECT_EQ(history[1]["leaveTimestamp"], std::to_string(engine::Time::UnixSeconds()));
}

TEST_F(ABTestTest, ATestLeftByForceIsRefusedUntilTheServerHasHeard) {
  store.SetString(kInstanceKey, Assignment("ACCEPTED"));
  // Broken history counts as empty. The entry for this exit is therefore the only one at the end.
  store.SetString(kHistoryKey, "[{");
  server.On("/v2/test/T", {.body = R"({"testStatus":"ABORTED"})"});
  // The notice of the exit fails, so the service has to remember the test's key for later runs.
  server.On(kNotifyPath, {.status = 500});
  Begin();
  EXPECT_TRUE(service->ForceToExitCurrentTest());  // With the status call still on its way.
  // The second call succeeds as well but sends no further notice, as the request count below
  // shows.
  EXPECT_TRUE(service->ForceToExitCurrentTest());
  harness.SettleNetwork();
  // A forced exit calls neither the client's exit handler nor OnExitTest, and the late ABORTED
  // reply does not bring them about either.
  EXPECT_EQ(events, "done");
  EXPECT_EQ(server.Requests(kNotifyPath).size(), 1u);
  EXPECT_EQ(analytics->Named("abtest_forced_exit").at(0)["kestrum_id"], "U");
  EXPECT_EQ(support::ParseJson(store.GetString(kHistoryKey))->size(), 1u);

  NextRun();
  // The server offers the same test again, since it never took in the exit. The service refuses
  // it, and once that notice is answered the key leaves the list.
  server.On("/v2/register", {.body = Assignment("ASSIGNED")});
  server.On(kNotifyPath, {.body = Assignment("REJECTED")});
  EXPECT_EQ(RunFlow(), "906:CLIENT_FORCED_TO_REJECT done");
  EXPECT_THAT(store.GetString(kConfigKey),
              testing::HasSubstr(R"("forcedExitButNotNotifiedTestKeyList":[])"));
}

TEST_F(ABTestTest, UnreadableStoredDataCountsAsAbsent) {
  // Valid JSON that is not an object is treated like broken text. The registration shows that
  // neither a stored test nor a time of the last call was read from it.
  for (const char* text : {"null", "{\"a", "[]", "12"}) {
    NextRun();
    store.SetString(kInstanceKey, text);
    store.SetString(kConfigKey, text);
    RunFlow();
    EXPECT_EQ(server.Requests("/v2/register").size(), 1u) << text;
  }
}

TEST_F(ABTestTest, ATestKeyCannotChangeTheRequest) {
  store.SetString(kInstanceKey, Assignment("ACCEPTED", "../a?b#c"));
  RunFlow();
  // Slash, question mark and hash are escaped, so the key stays one segment of the path and cannot
  // start a query or a fragment.
  EXPECT_THAT(server.Requests().at(0).target, testing::StartsWith("/v2/test/..%2Fa%3Fb%23c?"));
  // These two contain nothing to escape, yet as whole segments they would change the path. No
  // request is sent for them.
  for (const char* key : {".", ".."}) {
    NextRun();
    store.SetString(kInstanceKey, Assignment("ACCEPTED", key));
    EXPECT_EQ(RunFlow(), "done");
    EXPECT_THAT(server.Requests(), IsEmpty());
  }
}

TEST_F(ABTestTest, AReplyAfterTheEndIsDropped) {
  server.On("/v2/register", {.body = Assignment("ACCEPTED")});
  Begin();
  // The registration is still on its way when the service ends. Its reply must not reach the
  // listeners, not even as "done".
  Quit();
  harness.SettleNetwork();
  EXPECT_EQ(events, "");
}

TEST_F(ABTestTest, StagingUsesTheSandboxAndForceDisableNoServer) {
  SetEnvironment(framework::Environment::Staging);
  Set("hosts.abTestSandbox", server.Url() + "/sandbox");
  RunFlow();
  EXPECT_EQ(server.Requests().at(0).path, "/sandbox/v2/register");

  FreshInstall();
  Context().PutData("forcedisable", true);
  EXPECT_EQ(RunFlow(), "done");
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ABTestTest, DoesNotStartWithoutListenersOrWithABadContext) {
  std::string reason;
  EXPECT_FALSE(ABTestServiceContextDef().Validate(reason));
  EXPECT_EQ(reason, "Context ctx/abserviceis missing.");

  // The context exists now, but Boot connects no listeners, so the service is not registered.
  Context();
  Boot<IABTestService, ABTestService>();
  EXPECT_FALSE(Registry().HasService<IABTestService>());
  EXPECT_TRUE(harness.Log().Contains("must be assigned beforeloading"));

  // Both values are refused, and one message names the two together.
  Context().PutData("forcedisable", "yes").PutData("registertestcalltimelimit", 5);
  EXPECT_FALSE(ABTestServiceContextDef().Validate(reason));
  EXPECT_EQ(reason,
            "Problem on context parameters : [ctx/abservice]: "
            "Invalid:registertestcalltimelimit,Invalid:forcedisable,");
}

}  // namespace
}  // namespace duovex::online
