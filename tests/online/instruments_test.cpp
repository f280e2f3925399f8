/*
 * Checks the service that reports public address, location and server time, and the sanctions
 * service that sends the address to the risk endpoint to learn whether a client is allowed. Tests
 * move the clock and count requests to tell a remembered verdict from a fresh one. Only a valid
 * rejection blocks; failures let the client through.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/crypto/crypto_extensions.h"
#include "online/instruments/instruments_service.h"
#include "online/sanctions/ofac_integration_service.h"
#include "support/text.h"
#include "tests/online/online_fixture.h"

namespace duovex::online {
namespace {

using namespace contracts;

constexpr char kRiskPath[] = "/risk/riskservice/riskservice";

class InstrumentsTest : public OnlineFixture {
 protected:
  IInstrumentsService& BootInstruments() { return Boot<IInstrumentsService, InstrumentsService>(); }

  // The answers to all three questions.
  std::string AskAll(IInstrumentsService& instruments) {
    // Each answer has its own string, so the result reads the same in whatever order the replies
    // arrive.
    std::string ip, place, time;
    instruments.GetPublicIp([&](const std::string& value) { ip += value; }, [&] { ip += "error"; });
    instruments.GetPublicIpAndLocation(
        [&](auto& a, auto& b, auto& c) { place += a + "/" + b + "/" + c; },
        [&] { place += "error"; });
    instruments.GetServerTimestamp([&](std::int64_t value) { time += std::to_string(value); },
                                   [&] { time += "error"; });
    harness.SettleNetwork();
    return ip + " " + place + " " + time;
  }

  IOFACIntegrationService& BootSanctions(test::Reply risk_reply,
                                         const std::string& secret = "s3cret7") {
    // Secret and replies must be set before the boot, because the sanctions service runs a check
    // as it starts. The first risk request and the first event in the tests come from that check.
    Set("secrets.risk", secret);
    server.On("/ip", {.body = R"({"ipAddress":"203.0.113.9"})"});
    server.On(kRiskPath, std::move(risk_reply));
    BootInstruments();
    auto& sanctions = Boot<IOFACIntegrationService, OFACIntegrationService>();
    harness.SettleNetwork();
    return sanctions;
  }

  std::optional<bool> Check(IOFACIntegrationService& sanctions) {
    std::optional<bool> answer;
    sanctions.CheckStatusForClient([&](bool allowed) { answer = allowed; });
    harness.SettleNetwork();
    return answer;
  }
};

TEST_F(InstrumentsTest, AnswersOnlyFromACompleteReply) {
  auto& instruments = BootInstruments();
  // One reply at the root answers all three calls. The place ends in location, CA, and not in
  // city, X.
  server.On(
      "/",
      {.body =
           R"({"ipAddress":"1.2.3.4","country":"US","city":"X","location":"CA","responseTimestamp":99})"});
  EXPECT_EQ(AskAll(instruments), "1.2.3.4 1.2.3.4/US/CA 99");
  for (const test::Reply& reply :
       {test::Reply{200, R"({"ipAddress":""})"}, {200, "garbage"}, {500, "{}"}}) {
    server.On("/", reply);
    EXPECT_EQ(AskAll(instruments), "error error error") << reply.body;
  }
}

TEST_F(InstrumentsTest, StagingUsesTheProductionHostAndAnUnknownEnvironmentFails) {
  auto& instruments = BootInstruments();
  SetEnvironment(framework::Environment::Staging);
  AskAll(instruments);
  EXPECT_EQ(server.Requests().size(), 3u);

  // The remote call throws for this environment, and the service logs that and answers through the
  // error callback.
  SetEnvironment(framework::Environment::Unknown);
  EXPECT_EQ(AskAll(instruments), "error error error");
  EXPECT_TRUE(harness.Log().Contains(
      "An exception occured during adapter.GetServerTimestamp remote call."));
}

TEST_F(InstrumentsTest, TheSanctionsQueryIsSigned) {
  BootSanctions({.body = "{}"});
  // Comparing the whole target fixes the parameter order and keeps msg free of base64 padding.
  EXPECT_EQ(server.Requests(kRiskPath).at(0).target,
            std::string(kRiskPath) +
                "?client=kelvra&msg=eyJpcF9hZGRyZXNzIjogIjIwMy4wLjExMy45In0"
                "&sig=DpqR7n_-c-X9E67o2wLPRusTs9M");
}

TEST_F(InstrumentsTest, OnlyRejectBlocksAndOnlyAVerdictIsRemembered) {
  // A verdict takes status 200 and success true. Without both, the client is allowed and nothing
  // is kept, even if the action is reject. With both, a missing action means allowed.
  const struct {
    test::Reply reply;
    bool allowed, remembered;
  } kCases[] = {
      {{200, R"({"success":true,"action":"reject"})"}, false, true},
      {{200, R"({"success":true,"action":"screen","prob_cb":0.5})"}, true, true},
      {{200, R"({"success":true})"}, true, true},
      {{200, R"({"success":false,"action":"reject"})"}, true, false},
      {{500, R"({"success":true,"action":"reject"})"}, true, false},
      {{200, "garbage"}, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.reply.body);
    NextRun();
    auto& sanctions = BootSanctions(c.reply);
    // After 590 seconds a remembered verdict still answers, leaving the one request from the boot;
    // otherwise this check sends a second.
    harness.Clock().Advance(590);
    EXPECT_EQ(Check(sanctions), c.allowed);
    EXPECT_EQ(server.Requests(kRiskPath).size(), c.remembered ? 1u : 2u);
    EXPECT_EQ(analytics->Named("ofac_iap_status").at(1)["type"], c.allowed ? "enabled" : "blocked");

    server.ClearRequests();
    // At 590 + 11 = 601 seconds the verdict has lapsed, and its use at 590 did not extend it.
    harness.Clock().Advance(11);
    Check(sanctions);
    EXPECT_EQ(server.Requests(kRiskPath).size(), 1u);
  }
}

TEST_F(InstrumentsTest, AnExplicitAddressIsEscapedAndNeitherRememberedNorReported) {
  auto& sanctions = BootSanctions({.body = R"({"success":true})"});
  server.On(kRiskPath, {.body = R"({"success":true,"action":"reject"})"});
  std::optional<bool> answer;
  sanctions.CheckIp(R"(1","x":"yy)", [&](bool allowed) { answer = allowed; });
  harness.SettleNetwork();
  EXPECT_EQ(answer, false);
  std::string message = server.Requests(kRiskPath).at(1).query.at("msg");
  // Restores the padding the message was sent without: 42 characters get two signs, while for 40
  // the outer remainder turns 4 into 0.
  message.append((4 - message.size() % 4) % 4, '=');
  EXPECT_EQ(framework::DecodeBase64(message), R"({"ip_address": "1\",\"x\":\"yy"})");
  EXPECT_EQ(analytics->events.size(), 1u);
  // The server now rejects, so true can only come from the verdict remembered at boot.
  EXPECT_EQ(Check(sanctions), true);
}

TEST_F(InstrumentsTest, WithoutASecretOrAnAddressEveryoneIsAllowed) {
  const test::Reply reject{.body = R"({"success":true,"action":"reject"})"};
  EXPECT_EQ(Check(BootSanctions(reject, "")), true);
  EXPECT_THAT(server.Requests(), testing::IsEmpty());

  NextRun();
  // This must follow NextRun, which sets the hosts again. With no address to ask about, the
  // rejecting reply is never used.
  Set("hosts.instruments", "");
  EXPECT_EQ(Check(BootSanctions(reject)), true);
  EXPECT_EQ(analytics->Named("ofac_iap_status").at(0)["type"], "enabled");
}

}  // namespace
}  // namespace duovex::online
