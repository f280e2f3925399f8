/*
 * Runs the app against hosts that answer properly, wrongly or not at all, and checks that a first
 * start still leads to a playable game. EveryHostAt() points the app's hosts at one address, and
 * AgreeAndPlay() accepts the terms, waits for the services and makes one move. WebBackEnd supplies
 * the good replies, while the rows of kFaults supply the bad ones, each run as its own test that
 * also checks a quick quit.
 */
#include <atomic>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/consent/icompliance_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/inet_config.h"
#include "engine/io/http.h"
#include "online/crm/crm_api_adapters.h"
#include "tests/support/app/game_harness.h"
#include "tests/support/web_back_end.h"

namespace duovex::app {
namespace {

using contracts::GameServices;
using test::GameHarness;
using test::LoopbackServer;
using test::Reply;
using test::WebBackEnd;

// A European player has the most to report.
test::HarnessOptions EveryHostAt(const std::string& url) {
  return {.settings = WebBackEnd::SettingsFor(url), .locale = "de_DE"};
}

// Answers that will never come are not waited for: the clock runs on to their time limits, of which
// the 20 seconds of the age check hold the start up.
void AgreeAndPlay(GameHarness& app, bool answers_come = true) {
  app.App().Start();
  // At most 240 turns of 0.25 seconds, which is 60 seconds on the app's clock and leaves room for
  // the 20 seconds of the age check. The terms are looked for on each turn, since they may appear
  // at any of them.
  for (int turn = 0; turn < 240 && !app.App().ServicesReady(); ++turn) {
    if (answers_come) app.SettleNetwork();
    app.Wait(0.25);
    if (app.Find("AcceptButton")) app.Tap("AcceptButton");
  }
  // A failed ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
  // to stop as well.
  ASSERT_TRUE(app.App().ServicesReady());
  app.Wait(1);
  if (answers_come) app.SettleNetwork();
  app.Click("PlayButton");
  app.Wait(1);
  app.DropAt(0, 4, 3);
  app.Wait(0.5);
  // A score in the stored save shows that the drop was accepted and also written, not merely
  // drawn.
  EXPECT_GT(app.StoredSave().value().starting_score, 0);
  EXPECT_FALSE(app.Log().Contains("Unable to initialize service"));
  EXPECT_THAT(app.Log().Lines(engine::LogType::Exception), testing::IsEmpty());
}

TEST(BackEnd, ServesAFirstStartAndARequestForMyData) {
  // Atomic, so the callback may count from another thread, and declared before the back end, so it
  // outlives the callback that refers to it.
  std::atomic<int> refused = 0;
  WebBackEnd back_end(
      {.remote_config = R"({"motto":"hello"})",
       .on_exchange = [&](auto&, const Reply& reply) { refused += reply.status != 200; }});
  LoopbackServer& http = back_end.Http();
  GameHarness app(EveryHostAt(http.Url()));
  ASSERT_NO_FATAL_FAILURE(AgreeAndPlay(app));
  EXPECT_EQ(GameServices::GetNetConfig().GetString("motto"), "hello");

  // Waits for the control to exist and gives it one more frame before the tap, as each dialog
  // appears only after the step before it.
  const auto tap = [&](const char* path) {
    EXPECT_TRUE(app.StepUntil([&] { return app.Find(path) != nullptr; })) << path;
    app.Step();
    app.Tap(path);
  };
  const auto submit = [&](const char* field, const char* text) {
    tap(field);
    app.Type(text);
    tap("SubmitButton");
  };
  GameServices::GetComplianceServiceService().ShowPrivacyPolicySettings();
  tap("ShowMyDataButton");
  submit("ShowMyDataDialog/Field", "me@example.com");
  submit("ConfirmationDialog/Field", WebBackEnd::kEmailCode);
  tap("SuccessDialog/OkButton");

  // Had a reply failed its check, the next start would report again.
  app.Restart();
  app.SettleNetwork();
  EXPECT_EQ(http.Requests("/v2/accept").size(), 1u);
  for (const char* path : {"/v2/consent/accept", "/v2/test/sample/notify-status", "/nxids/map",
                           "/location/ip", "/risk", "/id-mapping"})
    EXPECT_FALSE(http.Requests(path).empty()) << path;
  EXPECT_FALSE(app.Log().Contains("There was an error sending event"));
  EXPECT_EQ(refused, 0);
}

TEST(BackEnd, SignsTheRepliesOfTheCRMWhichTheGameNeverAsks) {
  WebBackEnd back_end;
  test::AppHarness app(EveryHostAt(back_end.Http().Url()));
  app.StartServices();
  online::KelvraCRMServiceApiAdapter attributes;
  online::KelvraCRMUserSegmentationServiceApiAdapter segments;
  int accepted = 0;
  // Only the success callbacks count. The failure callbacks do nothing, so a reply that fails
  // validation shows up as a total below 2.
  const auto count = [&](auto&&...) { ++accepted; };
  attributes.GetUserAttributes(
      {"U", {}}, count, [](auto&&...) {}, /*skip_validation=*/false);
  segments.FetchUserSegments(
      online::FetchUserSegmentsRequest("U"), count, [](auto&&...) {},
      /*skip_validation=*/false);
  app.SettleNetwork();
  EXPECT_EQ(accepted, 2);
}

struct HostFault {
  const char* name;
  // Without a reply, the hosts are at `url`.
  std::optional<Reply> reply;
  std::string url;
  // The body is filled up to this size.
  std::size_t size = 0;
};

// GoogleTest builds each test's name from this text, so a row's name must be unique and made of
// letters and digits.
void PrintTo(const HostFault& fault, std::ostream* out) { *out << fault.name; }

class HostFaults : public testing::TestWithParam<HostFault> {};

TEST_P(HostFaults, AFirstStartReachesAGameAndQuitsAtOnce) {
  const HostFault& fault = GetParam();
  Reply reply = fault.reply.value_or(Reply{});
  // Trailing spaces keep the JSON valid: "{}" grown to 1 << 20 bytes is still an empty object, so
  // size is the only thing unusual about it.
  if (fault.size) reply.body.resize(fault.size, ' ');
  LoopbackServer server;
  server.On("/", reply);
  GameHarness app(EveryHostAt(fault.reply ? server.Url() : fault.url));
  ASSERT_NO_FATAL_FAILURE(AgreeAndPlay(app, !reply.hang));

  // With a hanging host, some request must still be open here, or the quick quit below would prove
  // nothing.
  EXPECT_TRUE(!reply.hang || engine::Http::RequestsInFlight() > 0);
  const auto before = std::chrono::steady_clock::now();
  app.Close();
  // Measured in real time, unlike the app's own clock, which the waits above move on. Closing must
  // not sit out the open requests.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
  // A host that hangs gave no replies that could have been kept, so there is nothing for a second
  // start to check.
  if (reply.hang) return;

  // Nothing that was kept of the replies may spoil the next start.
  app.Launch();
  app.Start();
  app.Wait(1);
  EXPECT_THAT(app.Log().Lines(engine::LogType::Exception), testing::IsEmpty());
}

// DeeplyNested is well-formed JSON of 100,000 bytes and 50,000 levels, which can exhaust the stack
// of a parser that recurses. The last two rows differ only in size, 1 MiB against 17 MiB.
const HostFault kFaults[] = {
    {"Unset"},
    {"Refusing", std::nullopt, LoopbackServer::RefusingUrl()},
    {"Hanging", Reply{.hang = true}},
    {"Errors", Reply{500, R"({"errorCode":1})"}},
    {"Garbage", Reply{200, "<html>{0}\xff"}},
    {"EmptyObject", Reply{200, "{}"}},
    {"Null", Reply{200, "null"}},
    {"WrongTypes", Reply{200, R"({"status":"ok","header":[],"userdata":1,"version":{},"testKey":[],
                                 "variantData":2,"countryCode":[],"ipAddress":{},"data":"x",
                                 "specialDayTheme":1e300,"interstitialDelay":[]})"}},
    {"DeeplyNested", Reply{200, std::string(50'000, '[') + std::string(50'000, ']')}},
    {"Large", Reply{200, "{}"}, "", 1 << 20},
    {"TooLarge", Reply{200, "{}"}, "", 17 << 20},
};

// The row's name ends the test's name, as in
// EveryHost/HostFaults.AFirstStartReachesAGameAndQuitsAtOnce/Hanging, so a single fault can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(EveryHost, HostFaults, testing::ValuesIn(kFaults),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace duovex::app
