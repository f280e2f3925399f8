/*
 * Posts requests to a loopback server through the REST adapter and checks the exact body sent,
 * which replies are accepted, and when a request gives up. The fixture puts the shared hash secret
 * into the context, and its helper sets a reply, posts, settles the network and returns the
 * outcome as one line of text. Signed replies count only if their header matches their fields; the
 * tests sign with the same secret and then damage a reply to see it refused.
 */
#include <gmock/gmock.h>

#include "consent/rest/kelvra_games_compliance_rest_adapter.h"
#include "framework/context/context.h"
#include "tests/support/consent_server.h"
#include "tests/support/service_fixture.h"

namespace duovex::consent {
namespace {

using Json = support::JsonValue;
using test::ConsentServer;

class ConsentClient : public test::ServiceFixture {
 protected:
  // The context has to exist before data can be put in it.
  ConsentClient() {
    auto& context = framework::Context::GetInstance();
    context.CreateContext("GDPRClientService");
    context.PutData("GDPRClientService", "HashSecretCode", ConsentServer::kSecret);
  }

  // "ok <status>" or "error <code>".
  template <class Request, class Response>
  std::string Call(const endpoint::Endpoint<Request, Response>& endpoint, const test::Reply& reply,
                   Request request = {}) {
    server.On("/v2", reply);
    KelvraGamesComplianceRestAdapter client(host);
    std::string outcome;
    client.Post(
        endpoint, request, [&](const Response& r, auto&&) { outcome += "ok " + *r.status; },
        [&](const framework::RestErrorResponse& e, auto&&) {
          // Both callbacks append, so a second outcome for one request would show in the text.
          outcome += "error " + std::to_string(e.error_code);
        });
    // Neither callback may run inside Post, not even for a request that cannot be sent.
    EXPECT_EQ(outcome, "");
    harness.Step(2);
    harness.SettleNetwork();
    return outcome;
  }

  // `host` is initialized from `server`, so the server has to be declared first.
  test::LoopbackServer server;
  std::string host = server.Url();
};

TEST_F(ConsentClient, SignsSevenFieldsAndSendsUnsetOnesAsNull) {
  DeletePersonalDataRequestRequest request;
  request.request_timestamp = 1700000000;
  request.app_id = "app";
  request.app_version = "1.0";
  request.language = "English";
  request.platform = "android";
  request.sdk_version = "4.4.0";
  // Set but empty, so it is sent as "", while the fields left unset are sent as null.
  request.locale = "";
  Call(endpoint::kDeletePersonalDataRequest, {}, request);

  // The header is the Base64 of the hexadecimal MD5 of
  // "app-1.0-English-android-1700000000-4.4.0--s3cret".
  EXPECT_EQ(
      server.Requests("/v2/personal-data/delete").at(0).body,
      R"({"requestTimestamp":1700000000,"header":"ZmFkNGFjZGE2NmE3MWYzMmQ1NGM2YzEwNGFlODJiM2E=",)"
      R"("appId":"app","appVersion":"1.0","userId":null,"platform":"android","segments":null,)"
      R"("sdkVersion":"4.4.0","language":"English","locale":"","tosStatus":false,)"
      R"("gdprStatus":null,"nxid":null})");
}

// Signed values are turned into text first: the number 2 gives "2", true gives "True", and null
// gives nothing, which leaves the two dashes at the end. The status is not part of the signature,
// so "anything" passes.
TEST_F(ConsentClient, TakesOnlyACompleteAndProperlySignedRecord) {
  const Json good = {{"responseTimestamp", 9},
                     {"status", "anything"},
                     {"header", ConsentServer::Sign("app-2-True-android-9-4.4.0--")},
                     {"userdata",
                      {{"appId", "app"},
                       {"appVersion", 2},
                       {"language", true},
                       {"platform", "android"},
                       {"sdkVersion", "4.4.0"},
                       {"userId", nullptr}}}};
  EXPECT_EQ(Call(endpoint::kAcceptToS, {.body = good.dump()}), "ok anything");

  // In a merge patch null removes the key, so these cases also cover absent fields. Dropping
  // userId is refused even though a null one is accepted and would sign the same. The patch "[]"
  // replaces the whole reply.
  for (const char* damage : {R"({"header":"AAAA"})", R"({"header":null})", R"({"status":""})",
                             R"({"responseTimestamp":10})", R"({"responseTimestamp":[]})",
                             R"({"userdata":{"userId":null}})", R"({"userdata":{"appId":"x"}})",
                             R"({"userdata":[]})", R"({"userdata":null})", "[]"}) {
    Json reply = good;
    reply.merge_patch(Json::parse(damage));
    EXPECT_EQ(Call(endpoint::kAcceptToS, {.body = reply.dump()}), "error 10000") << damage;
  }
  EXPECT_EQ(Call(endpoint::kAcceptToS, {.body = "<html>"}), "error 10000");
  // A code sent by the server is passed on; 10000 is used when the reply itself cannot be used.
  EXPECT_EQ(Call(endpoint::kAcceptToS, {400, R"({"errorCode":10006})"}), "error 10006");
}

TEST_F(ConsentClient, ChecksEachOtherShapeByItsOwnRule) {
  // The null version is signed as nothing, which leaves only the dash.
  const Json legal = {{"status", "ok"}, {"version", nullptr}, {"header", ConsentServer::Sign("-")}};
  EXPECT_EQ(Call(endpoint::kGetLastAmendedLegal, {.body = legal.dump()}), "ok ok");

  Json text = {{"status", "ok"},
               {"language", "L"},
               {"textKey", "K"},
               {"textValue", "V"},
               {"header", ConsentServer::Sign("L-K-V-0-")}};
  EXPECT_EQ(Call(endpoint::kGetText, {.body = text.dump()}), "ok ok");
  // The header still belongs to the old value, so the reply no longer matches it.
  text["textValue"] = "W";
  EXPECT_EQ(Call(endpoint::kGetText, {.body = text.dump()}), "error 10000");

  // This endpoint needs no signature, and an empty object counts as "ok". An empty body is still
  // an error.
  EXPECT_EQ(Call(endpoint::kGetLanguageContent, {.body = "{}"}), "ok ok");
  EXPECT_EQ(Call(endpoint::kGetLanguageContent, {.body = ""}), "error 10000");
}

TEST_F(ConsentClient, GivesUpAfterThreeSecondsOrTwenty) {
  server.On("/v2", test::Reply{.hang = true});
  KelvraGamesComplianceRestAdapter client(host);
  std::vector<std::string> failed;
  const auto post = [&](const auto& endpoint) {
    client.Post(endpoint, {}, {},
                [&, path = endpoint.path](auto&&...) { failed.emplace_back(path); });
  };
  post(endpoint::kGetLastAmendedLegal);
  post(endpoint::kAgeGateData);
  post(endpoint::kAcceptToS);
  harness.Step();

  // The clock is moved by hand. At 2.5 seconds nothing has failed, at 3.5 the first two have, at
  // 19.5 the third still waits, and at 20.5 it has given up too.
  const std::pair<double, std::size_t> steps[] = {{2.5, 0}, {1, 2}, {16, 2}, {1, 3}};
  for (const auto& [seconds, failures] : steps) {
    harness.Clock().Advance(seconds);
    harness.Step(2);
    ASSERT_EQ(failed.size(), failures) << seconds;
  }
  EXPECT_EQ(failed.back(), "/accept");
}

TEST_F(ConsentClient, FailsInALaterFrameWithoutAUsableHost) {
  // An empty host, a scheme other than HTTP and a refused connection all have to end in the same
  // error.
  for (const std::string& unusable :
       {std::string(), std::string("file:///etc"), server.RefusingUrl()}) {
    host = unusable;
    EXPECT_EQ(Call(endpoint::kAcceptToS, {}), "error 10000") << unusable;
  }
}

}  // namespace
}  // namespace duovex::consent
