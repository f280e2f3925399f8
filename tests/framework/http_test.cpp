/*
 * Checks three HTTP adapters, the connection check and the back-off against a server on the local
 * machine. The fixture's handler stores the answer, and Await steps the engine until it has
 * arrived, then empties the slot for the next request. The adapters differ in how they name the
 * same failure, so the expected error types are particular to each. Time limits are tested with
 * margins on either side.
 */
#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "framework/net/exponential_back_off.h"
#include "framework/net/http/async_http_adapter.h"
#include "framework/net/http/engine_web_request_http_adapter.h"
#include "framework/net/http/www_http_adapter.h"
#include "framework/net/net_utils.h"
#include "tests/framework/error_matchers.h"
#include "tests/support/engine_harness.h"
#include "tests/support/loopback_server.h"

namespace duovex::framework {
namespace {

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    server.On("/ok", test::Reply{.body = "fine"});
    server.On("/gone", test::Reply{.status = 404, .body = "gone"});
    server.On("/hang", test::Reply{.hang = true});
  }

  HttpResponseHandler Keep() {
    return [this](const ResponseData& response) { answer = response; };
  }
  ResponseData Await() {
    // Handlers must run in a later step, never inside the request call.
    EXPECT_FALSE(answer) << "answered inside the call";
    EXPECT_TRUE(harness.StepUntil([&] { return answer.has_value(); }));
    // If nothing came, an empty response lets the checks that follow fail without an exception
    // from the optional.
    return std::exchange(answer, {}).value_or(ResponseData());
  }

  test::EngineHarness harness;
  test::LoopbackServer server;
  // Must stay below the server, since members are initialised in the order of their declaration.
  const std::string url = server.Url();
  std::optional<ResponseData> answer;
};

TEST_F(HttpTest, GivesOnlyWhatWasAskedFor) {
  EngineWebRequestHttpAdapter http;
  // The third argument asks for bytes, so the text stays empty, and headers are left out unless
  // requested.
  http.Get(url + "/ok", Keep(), true);
  ResponseData response = Await();
  EXPECT_EQ(response.body, "");
  EXPECT_EQ(response.raw_body, "fine");
  EXPECT_FALSE(response.headers);

  http.Get(url + "/gone", Keep(), true, true);
  response = Await();
  // For a failed request the text is filled in although bytes were asked for.
  EXPECT_EQ(response.body, "gone");
  EXPECT_EQ(response.status_code, 404);
  EXPECT_EQ(response.error_type, HttpError::Client);
  EXPECT_FALSE(response.headers.value().empty());

  http.Put(url + "/ok", "größe", Keep(), false, {{"X-Token", "t"}});
  EXPECT_EQ(Await().error_type, HttpError::None);
  const auto sent = server.Requests().back();
  EXPECT_EQ(sent.method + " " + sent.body + " " + sent.headers.at("x-token"), "PUT größe t");
}

TEST_F(HttpTest, AReplyPastTheAdaptersLimitIsANetworkError) {
  server.On("/long", test::Reply{.body = "fine!"});
  // The limit is 4 bytes: "fine" just fits, and "fine!" fails without handing over a part.
  EngineWebRequestHttpAdapter http(5, 4);
  http.Get(url + "/ok", Keep());
  EXPECT_EQ(Await().body, "fine");
  http.Get(url + "/long", Keep());
  const ResponseData response = Await();
  EXPECT_EQ(response.error_type, HttpError::Network);
  EXPECT_EQ(response.raw_body, "");
}

TEST_F(HttpTest, StaysSilentForAnEmptyTextNoHandlerOrADestroyedAdapter) {
  EngineWebRequestHttpAdapter http;
  http.Post(url + "/empty", "", Keep());
  http.Put(url + "/empty", "", Keep());
  http.PostBytes(url + "/ok", "", {});
  EngineWebRequestHttpAdapter().Get(url + "/ok", Keep());
  harness.SettleNetwork();
  // The extra steps give a late answer the chance to show up. Four calls were made; two requests
  // reach the server and none is answered.
  harness.Step(2);
  EXPECT_FALSE(answer);
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_TRUE(harness.Log().Problems().empty());
}

TEST_F(HttpTest, TheTimeLimitIsRoundedUp) {
  // 2.1 becomes 3 seconds, so there is no answer at 2.9 but an error by 3.2.
  EngineWebRequestHttpAdapter http(2.1f);
  http.Get(url + "/hang", Keep());
  harness.Wait(2.9);
  EXPECT_FALSE(answer);
  harness.Wait(0.3);
  EXPECT_EQ(answer.value().error_type, HttpError::Network);
}

TEST_F(HttpTest, TheOlderAdapterHasItsOwnTimerAndVerdicts) {
  WWWHttpAdapter http(1);
  http.Get(url + "/hang", Keep());
  harness.Wait(1.2);
  EXPECT_EQ(std::exchange(answer, {}).value().error_type, HttpError::Timeout);

  http.Put(test::LoopbackServer::RefusingUrl(), "x", Keep());
  // Here a refused connection counts as a client error.
  EXPECT_EQ(Await().error_type, HttpError::Client);

  WWWHttpAdapter patient(1e6f);
  patient.Get(url + "/ok", Keep(), true);
  const ResponseData response = Await();
  EXPECT_EQ(response.body, "fine");
  // This adapter leaves the status at 0 even on success.
  EXPECT_EQ(response.status_code, 0);
  EXPECT_TRUE(response.headers);
}

TEST_F(HttpTest, FuturesShareOneClientAndFailOnlyWithoutAnAnswer) {
  AsyncHttpAdapter first(5);
  // The headers are set through a second, temporary adapter and still reach the first one's
  // request, because the client is shared.
  AsyncHttpAdapter(5).SetDefaultRequestHeaders({{"X-App", "a"}});
  auto gone = first.Put(url + "/gone", "{}", "application/json", {});
  auto refused = first.Get(test::LoopbackServer::RefusingUrl());
  // A line break in the value would start another header, so it is refused.
  EXPECT_THROW(first.Post(url, "x", {{"X-Bad", "a\r\nb"}}).get(), FormatException);
  harness.SettleNetwork();

  // A 404 is an answer and completes the future normally; the refused connection is what makes one
  // fail.
  EXPECT_EQ(gone.get().status, 404);
  EXPECT_EQ(server.Requests().at(0).headers.at("x-app"), "a");
  EXPECT_EQ(server.Requests().at(0).headers.at("content-type"), "application/json; charset=utf-8");
  // A shared future can be read repeatedly, so it does not matter how often the matcher calls the
  // lambda.
  const auto outcome = refused.share();
  EXPECT_THAT([&] { outcome.get(); }, test::ThrowsCode(60400012));
}

TEST_F(HttpTest, TheConnectionCheckWaitsTenSecondsForAnAnswer) {
  CoroutineController runner;
  // Stays empty until a result comes, which keeps "no result yet" apart from false.
  std::optional<bool> connected;
  const auto check = [&](const char* address) {
    engine::Settings::Current().Set("device.pingAddress", address);
    NetUtils::CheckConnection(runner, [&](bool result) { connected = result; });
  };
  // An empty address gives no answer, so the check runs its full ten seconds before it reports
  // false.
  check("");
  harness.Wait(9.9);
  EXPECT_FALSE(NetUtils::Initialized());
  harness.Wait(0.3);
  EXPECT_EQ(connected, false);

  check("127.0.0.1");
  EXPECT_TRUE(harness.StepUntil(NetUtils::Connected));
  EXPECT_EQ(connected, true);
  EXPECT_GT(NetUtils::LastCheckTimestamp(), 0);
}

TEST(ExponentialBackOffTest, GrowsUpToItsLimit) {
  ExponentialBackOff back_off(100, 1000, 2.5f);
  // 100 x 2.5 = 250, then 625; the next would be 1562.5 and is held at 1000.
  for (const int interval : {100, 250, 625, 1000, 1000}) EXPECT_EQ(back_off.Next(), interval);
  ExponentialBackOff huge(INT32_MAX / 2, INT32_MAX, 4);
  huge.Next();
  // Nearly twice INT32_MAX: the product must meet the limit and not wrap round.
  EXPECT_EQ(huge.Next(), INT32_MAX);
}

}  // namespace
}  // namespace duovex::framework
