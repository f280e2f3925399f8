/*
 * Runs two REST clients against a local HTTP server. A call sends its request, the server gives a
 * prepared reply, and the client parses it, checks its signature unless told to skip that, and
 * calls the success or the error handler. The handlers write to one shared string, which Await
 * collects and empties, so a test must collect one answer before starting the next call. Bad paths
 * and unmapped environments are different: they throw from the call itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/app/kg_app.h"
#include "framework/net/http/engine_web_request_http_adapter.h"
#include "framework/net/rest/abstract_api_adapter.h"
#include "framework/net/rest/abstract_rest_adapter.h"
#include "framework/net/rest/rest_utils.h"
#include "tests/framework/error_matchers.h"
#include "tests/support/engine_harness.h"
#include "tests/support/loopback_server.h"

namespace duovex::framework {
namespace {

using testing::StartsWith;

// printf hi-secret | md5sum | head -c 32 | base64
const std::string kHash = "Y2Q4ZjZjY2I3MDhjZmYzNWNjYjlkN2Q0Yjc2YTc4NzQ=";
// The signature covers the word, a dash and the secret, here "hi-secret", so it stops matching as
// soon as the word changes.
const std::string kSigned = R"({"status":"ok","word":"hi","header":")" + kHash + "\"}";

struct WordReply : RestBaseResponse {
  void Describe(JsonFields& fields) override {
    RestBaseResponse::Describe(fields);
    fields("word", word);
  }
  // With no word there is nothing to sign and the result is empty; such a reply is refused even
  // when it carries a header.
  std::string CreateValidationString(std::string_view secret) const override {
    return word.empty() ? "" : word + "-" + std::string(secret);
  }
  std::string word;
};

// Its secret must equal the one behind kHash, or the signed replies would be refused. The using
// lines make the request methods callable from the tests.
struct Client : AbstractApiAdapter {
  explicit Client(UrlMapping urls)
      : AbstractApiAdapter("Test.Client", {"Words", "1.0", "secret", std::move(urls)},
                           std::make_shared<EngineWebRequestHttpAdapter>(3)) {}
  using AbstractApiAdapter::Get;
  using AbstractApiAdapter::Post;
  using AbstractApiAdapter::Put;
};

struct OlderClient : AbstractRestAdapter {
  explicit OlderClient(UrlMapping urls)
      : AbstractRestAdapter("Test.OlderClient", std::move(urls), "secret", false,
                            std::make_shared<EngineWebRequestHttpAdapter>(3)) {}
  using AbstractRestAdapter::DoHttpAdapterGET;
  using AbstractRestAdapter::DoHttpAdapterPOST;
};

class RestTest : public testing::Test {
 protected:
  // The members, client included, are built before this body runs. The app id set here comes back
  // as appId in the request body.
  RestTest() { CoreAppContextInitializer::Run({.kg_app_id = "Zudodez"}); }

  // Maps production alone and adds /v2, so a call to "/words" arrives as "/v2/words".
  static UrlMapping At(std::string host) { return {{Environment::Production, host + "/v2"}}; }

  // Takes any further arguments the client passes and ignores them. It appends, as OnError does,
  // so a second callback lengthens the text and cannot hide behind the first.
  auto OnSuccess() {
    return [this](const WordReply& reply, const auto&...) {
      outcome += "success " + reply.status.value() + " " + reply.word;
    };
  }
  auto OnError() {
    return [this](const RestErrorResponse& error, const auto&...) {
      outcome +=
          support::Format("{0} {1} {2}", error.error_code, error.error_type, error.error_message);
    };
  }
  // Expects the string to be empty on entry, which proves that no handler ran inside the call.
  // After the first answer it steps twice more so that a surplus callback can show, then returns
  // the text and leaves the string empty for the next call.
  std::string Await() {
    EXPECT_EQ(outcome, "") << "answered inside the call";
    harness.StepUntil([&] { return !outcome.empty(); });
    harness.Step(2);
    return std::exchange(outcome, "");
  }

  // Declaration order matters: the server must exist before the client, whose initializer asks for
  // its address.
  test::EngineHarness harness;
  test::LoopbackServer server;
  Client client{At(server.Url())};
  std::string outcome;
};

TEST_F(RestTest, SendsSignedRecordsAndEncodedQueries) {
  server.On("/", test::Reply{.body = kSigned});
  RestBaseRequest request("user", "1.0");
  // Joins the parts and the secret with dashes before hashing, so this gives the same value as
  // kHash.
  request.header = RestUtils::CreateHeaderHash("secret", {"hi"});
  EXPECT_TRUE(request.Validate());
  client.Put<WordReply>(request, "/words", OnSuccess(), OnError());
  EXPECT_EQ(Await(), "success ok hi");
  EXPECT_EQ(server.Requests("/v2/words").at(0).method, "PUT");
  // The doubled braces are format escapes for single ones. The whole body is compared, so field
  // order counts, and an unset segments field must be sent as null.
  EXPECT_EQ(
      server.Requests().at(0).body,
      fmt::format(R"({{"requestTimestamp":{},"header":"{}","appId":"Zudodez","appVersion":"{}",)"
                  R"("userId":"user","platform":"android","segments":null,"sdkVersion":"1.0"}})",
                  request.request_timestamp, kHash, *request.app_version));

  // Parameters keep the order given, b before a. The space becomes %20 and the ampersand %26,
  // which keeps the value from splitting into two parameters.
  client.Get<WordReply>("/words", {{"b", "x y&z"}, {"a", "1"}}, OnSuccess(), OnError());
  Await();
  EXPECT_EQ(server.Requests().at(1).target, "/v2/words?b=x%20y%26z&a=1");
  EXPECT_EQ(RestUtils::CreateHeaderHash("secret", {}), std::nullopt);
  // A missing part still takes its place: "a", nothing and "s" join to "a--s". With no parts at
  // all there is no header.
  EXPECT_EQ(RestUtils::CreateHeaderHash("s", {"a", std::nullopt}), RestUtils::Hash("a--s"));
}

// The signature fails for a changed word, a missing word and a missing header. With validation
// skipped, a body without a status counts as ok, and status "error" still reaches the success
// handler. Failed requests with a JSON body are Client errors, even when it is null; other bodies
// give Unknown.
TEST_F(RestTest, ClassifiesEveryAnswer) {
  const std::string invalid = "10000 Unknown response validation has failed";
  const std::string unreadable = "10000 Unknown Cannot parse error response";
  const struct {
    test::Reply reply;
    bool skip_validation;
    std::string outcome;
  } cases[] = {
      {{200, kSigned}, false, "success ok hi"},
      {{200, R"({"status":"ok","word":"ho","header":")" + kHash + "\"}"}, false, invalid},
      {{200, R"({"status":"ok","header":")" + kHash + "\"}"}, false, invalid},
      {{200, R"({"status":"ok","word":"hi"})"}, false, invalid},
      {{201, R"({"word":"hi"})"}, true, "success ok hi"},
      {{200, R"({"status":"error"})"}, true, "success error"},
      {{200, "<html>"}, true, unreadable},
      {{200, "null"}, true, unreadable},
      {{500, R"({"errorCode":10002,"errorMessage":"closed"})"}, false, "10002 Client closed"},
      {{500, "null"}, false, "10000 Client "},
      {{404, "<html>"}, false, "10000 Unknown "},
      {{503, ""}, false, "10000 Unknown "},
  };
  for (const auto& given : cases) {
    // Replaces the previous reply; one registered for "/" also answers "/v2/w".
    server.On("/", given.reply);
    client.Post<WordReply>(RestBaseRequest(), "/w", OnSuccess(), OnError(), given.skip_validation);
    EXPECT_THAT(Await(), StartsWith(given.outcome)) << given.reply.body;
  }
  // One request per case means that a failing status such as 500 or 503 is not retried.
  EXPECT_EQ(server.Requests().size(), std::size(cases));
  // Three answers fail validation, yet this message is logged once.
  EXPECT_EQ(harness.Log().Count("Response validation failed ("), 1);
  EXPECT_EQ(harness.Log().Count("WordReply-True-False)"), 1);
}

TEST_F(RestTest, NoAnswerIsTheGenericErrorWithTheTransportsText) {
  const auto transport_error = testing::AllOf(StartsWith("10000 Unknown "),
                                              testing::Not(testing::HasSubstr("Cannot parse")));
  // The empty host leaves "/v2/w" as the entire address, so the request fails without reaching a
  // server.
  for (const std::string& host : {test::LoopbackServer::RefusingUrl(), std::string()}) {
    Client unreachable(At(host));
    unreachable.Get<WordReply>("/w", {}, OnSuccess(), OnError());
    EXPECT_THAT(Await(), transport_error) << host;
  }
  server.On("/", test::Reply{.hang = true});
  client.Get<WordReply>("/w", {}, OnSuccess(), OnError());
  // Waits slightly longer than the 3 given to the adapter, by which time the hanging request must
  // have ended as an error.
  harness.Wait(3.2);
  EXPECT_THAT(outcome, transport_error);
}

TEST_F(RestTest, ABadPathOrEnvironmentThrowsAndCallsNoHandler) {
  EXPECT_THAT([&] { client.Get<WordReply>("", {}, OnSuccess(), OnError()); },
              test::ThrowsCode(60400019, "[source:Test.Client]"));
  // Only staging has an address here, while the other tests are served through their production
  // entry, so the lookup finds none.
  Client staging({{Environment::Staging, server.Url()}});
  EXPECT_THAT([&] { staging.Get<WordReply>("/w", {}, OnSuccess(), OnError()); },
              test::ThrowsCode(60400018));
  // Gives a late callback the chance to run before the string is checked.
  harness.Step(2);
  EXPECT_EQ(outcome, "");
}

TEST_F(RestTest, TheOlderClientFillsInThePlatformAndValidatesToo) {
  OlderClient older(At(server.Url()));
  server.On("/v2/good", test::Reply{.body = kSigned});
  server.On("/v2/forged", test::Reply{.body = R"({"status":"ok","word":"hi","header":"x"})"});
  RestBaseRequest request;
  older.DoHttpAdapterPOST<WordReply>(request, "/good", OnSuccess(), OnError());
  EXPECT_EQ(Await(), "success ok hi");
  EXPECT_THAT(server.Requests().at(0).body, testing::HasSubstr(R"("platform":"android")"));
  // The older client refuses a wrong signature too, but reports it with the unreadable-answer
  // text, not the validation text.
  older.DoHttpAdapterGET<WordReply>("/forged", OnSuccess(), OnError());
  EXPECT_EQ(Await(), "10000 Unknown Cannot parse error response");
}

}  // namespace
}  // namespace duovex::framework
