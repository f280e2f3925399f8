/*
 * Tests the adapter that looks up a location and the service that maps the user's id to a varnox
 * id. Both helpers turn callbacks into one outcome string. GetNXID settles the network itself,
 * while Locate returns at once so that a test controls how time passes.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/parent/nxid_service.h"
#include "online/parent/varnox_api_adapter.h"
#include "support/format.h"
#include "tests/online/online_fixture.h"

namespace duovex::online {
namespace {

using namespace contracts;

class ParentApiTest : public OnlineFixture {
 protected:
  void Locate(const GetLocationRequest& request, bool short_timeout = false) {
    outcome.clear();
    // Both operations share one signature, so a member pointer lets them run through the same
    // callbacks.
    const auto get = short_timeout ? &VarnoxApiAdapter::GetWithSortTimeout : &VarnoxApiAdapter::Get;
    (api.*get)(
        request,
        [this](const auto& reply, const auto&) {
          outcome = support::Format("[{0}] {1}", reply.country_code, reply.is_eu);
        },
        [this](const auto& error, const auto& text) {
          outcome = support::Format("{0}: {1}: {2}", error.error_type, error.error_message, text);
        });
  }

  std::string GetNXID(INXIDService& service) {
    outcome.clear();
    service.GetNXID([this](const std::string& id) { outcome += id; },
                    [this] { outcome += "error"; });
    harness.SettleNetwork();
    return outcome;
  }

  VarnoxApiAdapter api;
  std::string outcome;
};

TEST_F(ParentApiTest, TheLocationQueryHoldsOnlyWhatWasAsked) {
  // An unset field is left out, but one set to an empty string is still sent. Characters that
  // would split the query are escaped, such as & to %26, while the colons of an IPv6 address stay.
  const std::pair<GetLocationRequest, std::string> kCases[] = {
      {{}, ""},
      {{"2001:db8::1", "countryCode"}, "?address=2001:db8::1&field=countryCode"},
      {{.address = ""}, "?address="},
      {{.address = "a&field=b#"}, "?address=a%26field%3Db%23"},
  };
  for (const auto& [request, query] : kCases) {
    Locate(request);
    harness.SettleNetwork();
    EXPECT_EQ(server.Requests().back().target, "/location/ip" + query);
  }
}

TEST_F(ParentApiTest, OnlyAReadableReplyOfStatus200IsALocation) {
  // An empty object is a location with default values, whereas null is valid JSON but fails
  // validation. The trailing space in "GB " is kept.
  const std::pair<test::Reply, std::string> kCases[] = {
      {{200, R"({"countryCode":"GB ","isEU":true,"latitude":51.5})"}, "[GB ] True"},
      {{200, "{}"}, "[] False"},
      {{200, "null"}, "Unknown: Cannot parse error response: Validation failed."},
      {{204, ""}, "Unknown: Cannot parse error response: "},
      {{404, "{}"}, "Client: "},
  };
  for (const auto& [reply, expected] : kCases) {
    server.On("/location/ip", reply);
    Locate({});
    harness.SettleNetwork();
    EXPECT_THAT(outcome, testing::StartsWith(expected));
  }
}

TEST_F(ParentApiTest, TheTwoOperationsDifferInPatience) {
  server.On("/location/ip", {.hang = true});
  for (const auto& [short_timeout, seconds] : {std::pair(true, 3), {false, 20}}) {
    Locate({}, short_timeout);
    // Stops half a second before the limit, and the wait below passes it: 2.5 then 3.5 seconds for
    // the short one, 19.5 then 20.5 for the other.
    harness.Clock().Advance(seconds - 0.5);
    harness.Step(3);
    EXPECT_EQ(outcome, "");
    harness.Wait(1);
    EXPECT_THAT(outcome, testing::StartsWith("Network"));
  }
}

TEST_F(ParentApiTest, TheIdIsMappedOnceAndThenKept) {
  // The reply is keyed by user, then by network number. The id comes from 18; 50, the number sent
  // as fromNetwork, repeats the user id.
  server.On("/nxids/map", {.body = R"({"U":{"50":"U","18":"X"}})"});
  EXPECT_EQ(GetNXID(Boot<INXIDService, NXIDService>()), "X");
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.body, R"({"fromNetwork":50,"userIds":["U"]})");
  EXPECT_EQ(request.headers.at("content-type"), "application/json");
  EXPECT_EQ(analytics->Named("link_id").at(0).data,
            (EventData{{"type", "varnox_nxid"}, {"linked_id", "X"}}));

  // The stored id outlives the restart, so the second service neither asks the server nor reports
  // the link again.
  NextRun();
  EXPECT_EQ(GetNXID(Boot<INXIDService, NXIDService>()), "X");
  EXPECT_TRUE(server.Requests().empty() && analytics->events.empty());
}

TEST_F(ParentApiTest, AReplyWithoutAnIdForThisUserIsAnError) {
  auto& service = Boot<INXIDService, NXIDService>();
  const test::Reply kReplies[] = {{200, R"({"U":{"18":""}})"},
                                  {200, R"({"U":{"50":"U"}})"},
                                  {200, R"({"V":{"18":"X"}})"},
                                  {200, R"({"U":"X"})"},
                                  {200, ""},
                                  {500, R"({"U":{"18":"X"}})"}};
  for (const auto& reply : kReplies) {
    // One service meets all the replies, so an id wrongly kept from one would show in the next.
    server.On("/nxids/map", reply);
    EXPECT_EQ(GetNXID(service), "error") << reply.body;
  }
  EXPECT_FALSE(store.HasKey("varnox_nxid"));
  EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
}  // namespace duovex::online
