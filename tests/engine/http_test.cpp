#include "engine/io/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "engine/io/http_transport.h"

#include "tests/support/engine_harness.h"
#include "tests/support/frame_budget.h"
#include "tests/support/held_memory.h"
#include "tests/support/hostile_replies.h"
#include "tests/support/loopback_server.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

namespace duovex::engine {
namespace {

struct HttpTest : testing::Test {
  HttpResponse Fetch(HttpRequest request) {
    const HttpCall call(std::move(request));
    EXPECT_FALSE(call.Done());
    app.StepUntil([&] { return call.Done(); });
    return call.Response();
  }

  test::LoopbackServer server;
  test::EngineHarness app{{.trusted_certificates = test::LoopbackServer::Certificate()}};
};

TEST_F(HttpTest, SendsEachMethodAndDeliversErrorBodies) {
  server.On("/fine", test::Reply{200, "yes"});
  server.On("/broken", test::Reply{503, "later"});
  const std::string body("a\0b", 3);

  EXPECT_EQ(Fetch({"PUT", server.Url() + "/fine?q=1", {{"X-Key", "v"}}, body}).body, "yes");
  const auto seen = server.Requests().at(0);
  EXPECT_EQ(seen.method + seen.query.at("q") + seen.headers.at("x-key") + seen.body,
            "PUT1v" + body);

  const HttpResponse failed = Fetch({"POST", server.Url() + "/broken"});
  EXPECT_EQ(failed.status, 503);
  EXPECT_EQ(failed.body, "later");
  EXPECT_FALSE(failed.Ok() || failed.network_error);
}

TEST_F(HttpTest, WhatCannotBeFetchedIsANetworkError) {
  server.On("/huge", test::Reply{200, std::string(17 << 20, 'x')});
  const HttpRequest cases[] = {{.url = "/v2/accept"},
                               {.url = "https:///v2"},
                               {.url = "file:///etc/passwd"},
                               {.url = test::LoopbackServer::RefusingUrl()},
                               {.url = server.Url() + "/smuggled", .headers = {{"A", "b\r\nC: d"}}},
                               {.url = server.Url() + "/huge"}};
  for (const HttpRequest& request : cases) EXPECT_TRUE(Fetch(request).network_error) << request.url;
  EXPECT_TRUE(server.Requests("/smuggled").empty());
  for (const std::string url : {"", "/v2/accept?x=1"}) {
    EXPECT_EQ(Fetch({.url = url}).error, "No host is set, so nothing was sent") << url;
  }
}

// A refused request has ended before any frame, so its completion needs no time to pass, only
// the next frame; one still waiting for its reply is no work due.
TEST_F(HttpTest, OnlyARequestThatHasEndedIsWorkDue) {
  server.On("/held", test::Reply{.body = "yes", .hang = true});
  const HttpCall fetched({.url = server.Url() + "/held"});
  EXPECT_FALSE(app.Engine().HasWorkDue());
  const HttpCall refused({.url = "/v2/accept"});
  EXPECT_TRUE(app.Engine().HasWorkDue());
  app.Step();
  EXPECT_TRUE(refused.Done());
  EXPECT_FALSE(app.Engine().HasWorkDue());

  ASSERT_TRUE(app.StepUntil([&] { return !server.Requests("/held").empty(); }));
  EXPECT_FALSE(fetched.Done() || app.Engine().HasWorkDue());
  server.ReleaseHanging();
  EXPECT_TRUE(app.StepUntil([&] { return fetched.Done(); }));
  EXPECT_EQ(fetched.Response().body, "yes");
}

// Between frames the loop sleeps until a reply has come in, rather than to the end of the frame's
// time; a transfer that had already ended does not cut the sleep short.
TEST_F(HttpTest, ASleepEndsWhenAReplyComesIn) {
  using namespace std::chrono_literals;
  server.On("/slow", [](const test::RecordedRequest&) {
    std::this_thread::sleep_for(100ms);
    return test::Reply{200, "late"};
  });
  const auto slept = [](const std::function<void()>& sleep) {
    const auto began = std::chrono::steady_clock::now();
    sleep();
    return std::chrono::steady_clock::now() - began;
  };
  HttpTransport transport;
  std::string body;
  transport.Send({.url = "/v2/refused"}, nullptr);
  transport.Send({.url = server.Url() + "/slow"},
                 [&](const HttpResponse& reply) { body = reply.body; });
  const auto waited = slept([&] { transport.SleepUntilEnded(5); });
  EXPECT_GE(waited, 90ms);
  EXPECT_LT(waited, 2s);
  app.Step();
  transport.Poll();
  EXPECT_EQ(body, "late");

  transport.Send({.url = "/v2/refused"}, nullptr);
  EXPECT_GE(slept([&] { transport.SleepUntilEnded(0.05); }), 50ms);
}

// Whether or not the reply announces its length, none of a body past the limit is kept.
TEST_F(HttpTest, ABodyPastItsLimitFailsAndIsDropped) {
  const std::string body(100'000, 'x');
  for (const bool chunked : {false, true}) {
    server.On("/body", test::Reply{.body = body, .chunked = chunked});
    const std::string url = server.Url() + "/body";
    EXPECT_EQ(Fetch({.url = url, .largest_body = body.size()}).body, body) << chunked;
    const HttpResponse refused = Fetch({.url = url, .largest_body = body.size() - 1});
    EXPECT_TRUE(refused.network_error) << chunked;
    EXPECT_EQ(refused.error, HttpResponse::kTooLarge);
    EXPECT_EQ(refused.body, "");
  }
}

// However fast it comes in, a reply at the picture limit costs no frame more than a slice of the
// main thread's time, and comes whole. Without its length announced, the frame in which the body
// gets its room costs the sanitizers' allocator a few milliseconds more, so there only the bytes
// are checked.
TEST_F(HttpTest, ALargeReplyIsTakenOverFramesAndComesWhole) {
  std::string body(Http::kLargestPicture, '\0');
  for (std::size_t i = 0; i < body.size(); ++i)
    body[i] = static_cast<char>((i * 2654435761u) >> 24);
  test::LoopbackServer secure(0, /*secure=*/true);
  const struct {
    test::LoopbackServer& from;
    bool chunked;
  } cases[] = {{server, false}, {server, true}, {secure, true}};
  for (const auto& [from, chunked] : cases) {
    from.On("/large", test::Reply{.body = body, .chunked = chunked});
    std::optional<HttpResponse> reply;
    Http::Send({.url = from.Url() + "/large"},
               [&](HttpResponse response) { reply = std::move(response); });
    const test::LongestFrames longest = test::LongestFrame(app, [&] { return reply.has_value(); });
    ASSERT_TRUE(reply) << from.Url();
    EXPECT_TRUE(reply->body == body) << from.Url();
    if (!chunked) {
      EXPECT_LT(longest.cpu, 0.005 * test::kRaceCheckerRoom);
    }
  }
}

// The decoder reads the body where it arrived.
TEST_F(HttpTest, APictureIsDecodedFromTheBodyItself) {
  const std::string body = "BM" + std::string(Http::kLargestPicture - 2, 'x');
  for (const bool chunked : {false, true}) {
    server.On("/large", test::Reply{.body = body, .chunked = chunked});
    std::string error;
    // Counted on this thread, as the server's copies are not the game's.
    const std::ptrdiff_t most = test::MostHeldHereWhile([&] {
      Http::DownloadPicture(server.Url() + "/large", {},
                            [&](auto, const std::string& why) { error = why; });
      app.StepUntil([&] { return !error.empty(); });
    });
    EXPECT_THAT(error, testing::StartsWith(Http::kNotAPicture)) << chunked;
    if (most >= 0) {
      EXPECT_LT(most, static_cast<std::ptrdiff_t>(body.size() * 5 / 4)) << chunked;
    }
  }
}

TEST_F(HttpTest, ARedirectIsFollowedUnlessItLeavesHttps) {
  test::LoopbackServer secure(0, /*secure=*/true);
  server.On("/fine", test::Reply{200, "plain"});
  secure.On("/fine", test::Reply{200, "secure"});
  const std::string refused = "Refused a redirect away from https";
  const struct {
    test::LoopbackServer& from;
    std::string from_url;
    std::string to;
    std::string outcome;
  } cases[] = {{server, server.Url(), server.Url(), "plain"},
               {server, server.Url(), secure.Url(), "secure"},
               {secure, secure.Url(), secure.Url(), "secure"},
               {secure, secure.Url(), server.Url(), refused},
               {secure, "HTTPS" + secure.Url().substr(5), server.Url(), refused}};
  for (const auto& [from, from_url, to, outcome] : cases) {
    // A 307 sends the body on.
    from.On("/moved", test::Reply{.status = 307, .headers = {{"Location", to + "/fine"}}});
    const HttpResponse response = Fetch({"POST", from_url + "/moved", {}, "signed"});
    EXPECT_EQ(response.Ok() ? response.body : response.error, outcome) << from_url << " to " << to;
    EXPECT_EQ(response.network_error, outcome == refused);
  }
  EXPECT_EQ(server.Requests("/fine").size(), 1u);
}

TEST_F(HttpTest, ARequestThatRefusesRedirectsSendsNothingOn) {
  server.On("/moved",
            test::Reply{.status = 308, .headers = {{"Location", server.Url() + "/fine"}}});
  const HttpResponse response = Fetch({.method = "POST",
                                       .url = server.Url() + "/moved",
                                       .body = "signed",
                                       .follows_redirects = false});
  EXPECT_EQ(response.status, 308);
  EXPECT_FALSE(response.Ok());
  EXPECT_FALSE(response.network_error);
  EXPECT_TRUE(server.Requests("/fine").empty());
}

using test::ScopedVariable;

// The proxy answers every request that reaches it, and no request ever leaves this machine.
TEST_F(HttpTest, OnlyThisMachinesOwnHostGoesPastTheProxyAtEveryHop) {
  test::LoopbackServer proxy;
  proxy.On("http://", test::Reply{200, "proxied"});
  const ScopedVariable through("http_proxy", proxy.Url());
  const ScopedVariable listed("no_proxy", "direct.invalid");
  const std::string port = server.Url().substr(server.Url().rfind(':'));
  server.On("/fine", test::Reply{200, "direct"});
  server.On("/away", test::Reply{.status = 302, .headers = {{"Location", "http://away.invalid/"}}});
  proxy.On("http://away.invalid/moved",
           test::Reply{.status = 302, .headers = {{"Location", server.Url() + "/fine"}}});

  const struct {
    std::string url;
    std::string outcome;
  } cases[] = {{server.Url() + "/fine", "direct"},
               {"http://localhost" + port + "/fine", "direct"},
               {"http://127.0.0.10" + port + "/fine", "proxied"},
               {"http://127.0.0.1.away.invalid" + port + "/fine", "proxied"},
               {server.Url() + "/away", "proxied"},
               {"http://away.invalid/moved", "direct"},
               {"http://direct.invalid/", "Couldn't resolve host name"}};
  for (const auto& [url, outcome] : cases) {
    const HttpResponse response = Fetch({.url = url});
    EXPECT_EQ(response.Ok() ? response.body : response.error.substr(0, 26), outcome) << url;
  }
  std::vector<std::string> proxied;
  for (const auto& request : proxy.Requests()) proxied.push_back(request.target);
  EXPECT_THAT(proxied, testing::ElementsAre("http://127.0.0.10" + port + "/fine",
                                            "http://127.0.0.1.away.invalid" + port + "/fine",
                                            "http://away.invalid/", "http://away.invalid/moved"));

  setenv("no_proxy", "*", 1);
  EXPECT_EQ(Fetch({.url = "http://127.0.0.10" + port + "/fine"}).error,
            "Couldn't connect to server");
  EXPECT_EQ(proxy.Requests().size(), proxied.size());
}

TEST_F(HttpTest, AHoldLetsOnlyItsOneAddressOut) {
  server.On("/", test::Reply{200, "yes"});
  Http::HoldAllBut(server.Url() + "/only");
  EXPECT_EQ(Fetch({.url = server.Url() + "/only"}).body, "yes");
  for (const std::string path : {"/other", "/only?x=1"})
    EXPECT_TRUE(Fetch({.method = "POST", .url = server.Url() + path}).network_error) << path;
  EXPECT_EQ(server.Requests().size(), 1u);
  Http::EndHold();
  EXPECT_EQ(Fetch({.url = server.Url() + "/other"}).body, "yes");
}

// What is on its way at the hold would otherwise reach the server after the one request let out.
TEST_F(HttpTest, AHoldStopsWhatIsAlreadyInFlight) {
  server.On("/", test::Reply{.hang = true});
  std::optional<HttpResponse> upload;
  Http::Send({.method = "POST", .url = server.Url() + "/upload", .body = "event"},
             [&](HttpResponse response) { upload = std::move(response); });
  ASSERT_TRUE(app.StepUntil([&] { return !server.Requests("/upload").empty(); }));
  Http::HoldAllBut(server.Url() + "/only");
  app.Step(2);
  ASSERT_TRUE(upload);
  EXPECT_TRUE(upload->network_error);
  Http::EndHold();
}

TEST_F(HttpTest, AHangingRequestTimesOutAndNeverHoldsUpOthersOrQuitting) {
  server.On("/hang", test::Reply{.hang = true});
  const HttpCall limited({.url = server.Url() + "/hang", .timeout = 2});
  Http::Send({.url = server.Url() + "/hang"}, [](const HttpResponse&) { FAIL(); });
  EXPECT_EQ(Fetch({.url = server.Url() + "/other"}).status, 404);

  app.Wait(2.1);
  EXPECT_TRUE(limited.Response().network_error);
  app.Close();
}

// A server that never finishes a picture holds its download no longer than the time limit.
TEST_F(HttpTest, APictureThatDoesNotComeFailsAfterItsTimeLimit) {
  server.On("/hang", test::Reply{.hang = true});
  std::optional<std::string> error;
  Http::DownloadPicture(server.Url() + "/hang", {},
                        [&](std::optional<Bitmap>, const std::string& why) { error = why; });
  app.Wait(Http::kPictureTimeLimit - 1);
  EXPECT_FALSE(error);
  app.Wait(2);
  EXPECT_EQ(error, "Request timeout");
}

// The headers past the transport's bound, many or one that is too long for the network library,
// fail as such; headers well within it do not.
TEST_F(HttpTest, AReplyWhoseHeadersAreTooLargeSaysSo) {
  const struct {
    const char* name;
    std::map<std::string, std::string> headers;
    std::string error;
  } kCases[] = {
      {"a flood", test::HeaderFlood(), HttpResponse::kHeadersTooLarge},
      {"one too long", {{"X-Long", std::string(150'000, 'a')}}, HttpResponse::kHeadersTooLarge},
      {"many within the bound", test::HeaderFlood(1000), ""},
  };
  for (const auto& [name, headers, error] : kCases) {
    server.On("/", test::Reply{.body = "{}", .headers = headers});
    const HttpResponse reply = Fetch({.url = server.Url() + "/"});
    EXPECT_EQ(reply.error, error) << name;
    EXPECT_EQ(reply.network_error, !error.empty()) << name;
  }
}

TEST_F(HttpTest, PicturesAreCheckedBeforeTheyAreDecoded) {
  const Bitmap picture(3, 2, 0x80FF0000);
  std::string giant = picture.EncodePng();
  giant[17] = 1;
  server.On("/good", test::Reply{200, picture.EncodePng()});
  server.On("/giant", test::Reply{200, giant});
  server.On("/cut", test::Reply{200, picture.EncodePng().substr(0, 40)});

  std::map<std::string, std::optional<Bitmap>> got;
  for (const std::string path : {"/good", "/giant", "/cut", "/missing"}) {
    Http::DownloadPicture(server.Url() + path, {},
                          [&, path](auto bitmap, auto&&) { got[path] = bitmap; });
  }
  ASSERT_TRUE(app.StepUntil([&] { return got.size() == 4; }));
  EXPECT_EQ(got["/good"], picture);
  EXPECT_FALSE(got["/giant"] || got["/cut"] || got["/missing"]);
}

// Sends a request with the libcurl of tests/support/fake_curl, which ends the process if the
// request goes out, and expects it to fail with `error` and the console to have said `logged`, if
// given.
void ExpectFailsUnsent(const std::string& error, std::string_view logged = {}) {
  const test::ScopedVariable path("LD_LIBRARY_PATH", DUOVEX_FAKE_CURL_FOLDER);
  EXPECT_EXIT(
      {
        bool failed = false;
        {
          test::EngineHarness app;
          const HttpCall call({.url = "https://127.0.0.1:9/nowhere"});
          app.StepUntil([&] { return call.Done(); });
          failed = call.Done() && call.Response().network_error && call.Response().error == error &&
                   (logged.empty() || app.Log().Contains(logged));
        }
        std::exit(failed ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// Without the option that keeps it to http and https, a request could be led anywhere.
TEST(HttpDeathTest, ALibcurlThatRefusesAnOptionOrIsTooOldSendsNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ExpectFailsUnsent(
      "The network library refused the option PROTOCOLS_STR: An unknown option was passed in to "
      "libcurl");
  const test::ScopedVariable old("DUOVEX_FAKE_CURL_OLD", "1");
  ExpectFailsUnsent("The network library is missing",
                    "The library libcurl.so.4 is not used: it is version 7.50.0, older than ");
}

// Either build of libcurl may be installed whole beside one that lacks a function or is older than
// the game's headers; the next one serves. Here that is the system's build with GnuTLS.
TEST(HttpDeathTest, ALibcurlThatIsIncompleteOrTooOldGivesWayToTheNextBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  namespace fs = std::filesystem;
  const test::TempFolder libraries;
  const fs::path first = libraries.Path() / "libcurl.so.4";
  const std::pair<fs::path, std::string> cases[] = {
      {DUOVEX_PARTIAL_LIBRARY, "The library libcurl.so.4 is not used: it lacks the function curl_"},
      {fs::path(DUOVEX_FAKE_CURL_FOLDER) / "libcurl.so.4",
       "The library libcurl.so.4 is not used: it is version 7.50.0"}};
  const test::ScopedVariable path("LD_LIBRARY_PATH", libraries.Path());
  const test::ScopedVariable old("DUOVEX_FAKE_CURL_OLD", "1");
  for (const auto& [library, logged] : cases) {
    fs::remove(first);
    fs::create_symlink(library, first);
    EXPECT_EXIT(
        {
          bool served = false;
          {
            test::LoopbackServer server;
            server.On("/fine", test::Reply{200, "yes"});
            test::EngineHarness app;
            const HttpCall call({.url = server.Url() + "/fine"});
            app.StepUntil([&] { return call.Done(); });
            served = call.Done() && call.Response().body == "yes" && app.Log().Contains(logged);
          }
          std::exit(served ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << library;
  }
}

}  // namespace
}  // namespace duovex::engine
