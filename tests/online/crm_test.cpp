/*
 * Runs the CRM attribute, segment, assignment and offer services against a loopback server.
 * Replies on the CRM paths carry a hash made by Signed, while the assignment path gets plain
 * bodies. ExperimentsTest boots its services in order and folds their success and fail signals
 * into one string, so a test compares what was raised, how often and in what order. The helpers
 * settle the network before they return an outcome.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/context/context_builder.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/net/rest/rest_utils.h"
#include "online/crm/crm_consts.h"
#include "online/crm/crm_services.h"
#include "online/experiments/varnox_crm_assignment_service.h"
#include "online/experiments/varnox_crm_offer_service.h"
#include "online/parent/nxid_service.h"
#include "support/format.h"
#include "support/text.h"
#include "tests/online/online_fixture.h"

namespace duovex::online {
namespace {

using namespace contracts;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kAttributesPath[] = "/v1/user-attributes";
constexpr char kSegmentsPath[] = "/v1/user-segmentation/segments";
constexpr char kAssignmentsPath[] = "/optimize/v3/assignments";

framework::ContextDataBuilder Context(const char* name) {
  return framework::ContextBuilder::Create().BeginContext(name);
}

// A reply whose hash vouches for this many entries.
test::Reply Signed(const std::string& members, int entries) {
  // The hash covers timestamp, entry count and secret, so two entries hash "5-2-crm-secret". The 5
  // has to agree with responseTimestamp below, and the last part with the secret CRMTest sets.
  const std::string hash =
      framework::RestUtils::Hash("5-" + std::to_string(entries) + "-crm-secret");
  return {.body =
              R"({"status":"ok","responseTimestamp":5,"header":")" + hash + "\"" + members + "}"};
}

class CRMTest : public OnlineFixture {
 protected:
  CRMTest() {
    Set("secrets.crm", "crm-secret");
    Context("ctx/crmservice");
  }

  // Outcomes are appended, so a request that called back twice would give a longer string and fail
  // the comparison.
  std::string Attributes(ICRMService& crm) {
    std::string outcome;
    crm.GetServerUserAttributes(
        [&](const ObjectMap& data) { outcome += framework::Json::Serialize(data); },
        [&] { outcome += "error"; });
    harness.SettleNetwork();
    return outcome;
  }

  std::string Segments(ICRMUserSegmentationService& service) {
    std::string outcome;
    service.FetchUserSegments([&] { outcome += "ok"; }, [&] { outcome += "error"; });
    harness.SettleNetwork();
    return outcome;
  }
};

TEST_F(CRMTest, AttributesComeOnlyFromACorrectlySignedReply) {
  int calls = 0;
  // The payload holds a function that is called afresh for each request, failed ones included,
  // hence 4 after the four cases.
  Context("ctx/crmservice").PutData("payload", CRMPayload{{"calls", [&] { return ++calls; }}});
  auto& crm = Boot<ICRMService, CRMService>();
  // A reply without data is an empty map if its hash says zero entries. The third case is signed
  // for two but holds one, and that mismatch makes it an error.
  const std::pair<test::Reply, std::string> kCases[] = {
      {Signed(R"(,"data":{"a":1,"b":"x"})", 2), R"({"a":1,"b":"x"})"},
      {Signed("", 0), "{}"},
      {Signed(R"(,"data":{"a":1})", 2), "error"},
      {{500, "{}"}, "error"},
  };
  for (const auto& [reply, expected] : kCases) {
    server.On(kAttributesPath, reply);
    EXPECT_EQ(Attributes(crm), expected);
  }
  EXPECT_EQ(LastBody(kAttributesPath)["payload"].dump(), R"({"calls":4})");
}

TEST_F(CRMTest, SegmentsAreKeptThroughAFailureAndReportedWhenThereAreAny) {
  auto& service = Boot<ICRMUserSegmentationService, CRMUserSegmentationService>();
  server.On(kSegmentsPath, Signed(R"(,"userSegments":["a","b"])", 2));
  EXPECT_EQ(Segments(service), "ok");
  server.On(kSegmentsPath, Signed(R"(,"userSegments":["forged"])", 2));
  EXPECT_EQ(Segments(service), "error");
  EXPECT_THAT(service.GetUserSegments(), ElementsAre("a", "b"));

  server.On(kSegmentsPath, Signed("", 0));
  EXPECT_EQ(Segments(service), "ok");
  EXPECT_THAT(service.GetUserSegments(), IsEmpty());
  // Of the three fetches just the first is reported: the second failed and the third brought no
  // segments.
  ASSERT_THAT(analytics->Names(), ElementsAre("segment"));
  EXPECT_EQ(analytics->events[0]["segments"], R"(["a","b"])");
}

TEST_F(CRMTest, NothingIsSentWithoutTheSecretOrACallback) {
  auto& crm = Boot<ICRMService, CRMService>();
  bool failed = false;
  // The flag is read without settling the network, so a missing success callback must be answered
  // within the call. Without an error callback the call throws instead.
  crm.GetServerUserAttributes({}, [&] { failed = true; });
  EXPECT_TRUE(failed);
  EXPECT_THROW(crm.GetServerUserAttributes([](const auto&) {}, {}), framework::KGException);

  Set("secrets.crm", "");
  EXPECT_EQ(Segments(Boot<ICRMUserSegmentationService, CRMUserSegmentationService>()), "error");
  EXPECT_THAT(server.Requests(), IsEmpty());
}

class ExperimentsTest : public CRMTest {
 protected:
  ExperimentsTest() {
    // These values must be in place before the boots below: without varnoxappid the offer service
    // does not stay registered, and a stored id spares the mapping request.
    Context("ctx/crmservice").PutData("varnoxappid", "A");
    Context("ctx/varnoxtauqservice").PutData("shared_secret", "secret").PutData("seed", "seed");
    store.SetString("varnox_nxid", "N");
    Boot<INXIDService, NXIDService>();
    crm = &Boot<ICRMService, CRMService>();
    assignments = &Boot<ICRMAssignmentService, VarnoxCRMAssignmentService>();
    offers = &Boot<ICRMOfferService, VarnoxCRMOfferService>();

    const auto on_fail = [this](const auto& e) {
      events += e.request_id + ":fail(" + e.error_code + ") ";
    };
    assignments->AssignmentFail().connect(on_fail);
    offers->OfferRequestFail().connect(on_fail);
    assignments->AssignmentSuccess().connect([this](const auto& e) {
      events += support::Format("{0}:{1}({2},{3}) ", e.request_id, e.variant, e.variable_id,
                                e.variable_data);
    });
    offers->OfferRequestSuccess().connect([this](const auto& e) {
      events += e.request_id + ":" + std::to_string(e.offers.size()) + " ";
      // Taking the last element relies on a success event carrying at least one offer.
      last_offer = e.offers.back();
    });
  }

  // Emptying the string leaves each call with just the events raised since the last one.
  std::string Events() {
    harness.SettleNetwork();
    return std::exchange(events, "");
  }

  ICRMService* crm;
  ICRMAssignmentService* assignments;
  ICRMOfferService* offers;
  std::string events;
  CRMOffer last_offer;
};

TEST_F(ExperimentsTest, TheRequestNamesThePlayerInASignedToken) {
  const auto now = engine::Time::LocalNow();
  assignments->RequestAssignment("r", nullptr, std::vector<ObjectMap>{{{"experiment", "e"}}});
  Events();
  const auto request = server.Requests(kAssignmentsPath).at(0);
  EXPECT_EQ(
      request.body,
      R"({"appId":"A","environment":"production","clientId":"3","playerId":"N","varnoxId":"N",)"
      R"("requestKey":null,"requestTimestamp":0,"attributes":null,)"
      R"("assignments":[{"experiment":"e"}],"includeGamewideExperiments":false})");
  // The last part is local time in seconds plus one day. With a Unix time of 1000 and an offset of
  // 3600 it would be 1000 + 3600 + 86400 = 91000.
  const std::string message =
      "kelvra|N|A|" + std::to_string(now.UnixSeconds() + now.UtcOffset().count() + 86400);
  // The key joins shared_secret and seed from the context with a bar; the hex digest goes before
  // the message.
  const std::string token =
      support::ToHex(framework::HmacSha256(message, "secret|seed")) + "|" + message;
  EXPECT_EQ(request.headers.at("authorization"), "token " + framework::EncodeBase64(token));
  EXPECT_EQ(request.headers.at("app-id"), "A");
  EXPECT_EQ(request.headers.at("auth-type"), "user");
}

TEST_F(ExperimentsTest, EachKindOfRequestReadsTheEntriesItsOwnWay) {
  server.On(kAssignmentsPath, {.body = R"({"data":[
      {"experiment":"sale1","error":{"code":"E1"}},
      {"experiment":"sale2","error":{"code":2}},
      {"experiment":"none","variant":""},
      {"experiment":"bare","variant":"v"},
      {"experiment":"pack","variant":"w","variables":{"id":"i","data":"d","items":"x","duration":3600,"price":99}}]})"});
  assignments->RequestAssignment("a", nullptr, {});
  // Assignments raise one event per entry, in reply order. The numeric code 2 becomes text, an
  // empty variant fails without a code, and missing variables leave both fields empty.
  EXPECT_EQ(Events(), "a:fail(E1) a:fail(2) a:fail() a:v(,) a:w(i,d) ");

  offers->RequestOffer("o", nullptr, {});
  // An offer needs variables as well, so "bare", a success as an assignment, fails here.
  EXPECT_EQ(Events(), "o:fail(E1) o:fail(2) o:fail() o:fail() o:1 ");
  EXPECT_EQ(last_offer.experiment_id, "pack");
  EXPECT_EQ(last_offer.offered_items, "x");
  EXPECT_EQ(last_offer.duration, std::chrono::hours(1));

  // A game-wide request raises one event for the whole reply. Unfiltered, it carries the one
  // usable offer and the failed entries stay silent. "sale" covers sale1 and sale2 and gives the
  // later code, 2. "Pack" misses "pack" because case counts.
  for (const auto& [filter, expected] :
       {std::pair("", "g:1 "), {"sale", "g:fail(2) "}, {"Pack", "g:fail() "}}) {
    offers->RequestGameWideOffer("g", filter, nullptr, {});
    EXPECT_EQ(Events(), expected) << filter;
  }
  EXPECT_EQ(LastBody(kAssignmentsPath)["includeGamewideExperiments"], true);
}

TEST_F(ExperimentsTest, ServerAttributesAreMergedInOnlyWhenSwitchedOn) {
  server.On(kAttributesPath, Signed(R"(,"data":{"L":7,"T":"G","P":1})", 3));
  const auto attributes = std::make_shared<ObjectMap>(ObjectMap{{"L", 5}, {"request.custom.P", 2}});
  const auto sent = [&](const TAUQAttributes& own) {
    offers->RequestOffer("o", own, {});
    Events();
    return LastBody(kAssignmentsPath)["attributes"].dump();
  };
  EXPECT_EQ(sent(attributes), R"({"L":5,"request.custom.P":2})");
  EXPECT_THAT(server.Requests(kAttributesPath), IsEmpty());

  crm->SetUserAttributesEnabled(true);
  // The caller's L and P win over the server's 7 and 1, whether written bare or with the prefix; T
  // alone is added, with the prefix.
  EXPECT_EQ(sent(attributes), R"({"L":5,"request.custom.P":2,"request.custom.T":"G"})");
  // The merge writes into the caller's own map, which grows from two entries to three.
  EXPECT_EQ(attributes->size(), 3u);
  EXPECT_EQ(sent(nullptr), R"({"request.custom.L":7,"request.custom.T":"G","request.custom.P":1})");

  // A failed attribute fetch does not stop the offer request, and values from the earlier fetch
  // are not reused.
  server.On(kAttributesPath, {.status = 500});
  EXPECT_EQ(sent(nullptr), "null");
}

TEST_F(ExperimentsTest, AFailureOfAnyStepRaisesOneEventAndNoEntriesNone) {
  const auto request = [&] {
    assignments->RequestAssignment("a", nullptr, {});
    return Events();
  };
  // An empty list is a valid reply with nothing to report; the same body under status 403 raises a
  // failure.
  server.On(kAssignmentsPath, {.body = R"({"data":[]})"});
  EXPECT_EQ(request(), "");
  for (const test::Reply& reply :
       {test::Reply{200, "garbage"}, {200, ""}, {403, R"({"data":[]})"}}) {
    server.On(kAssignmentsPath, reply);
    EXPECT_EQ(request(), "a:fail() ");
  }

  // Cleared so that the final check sees just the two attempts below. Id and secret are looked up
  // per request, since removing them after the boot still has an effect.
  server.ClearRequests();
  store.Remove("varnox_nxid");
  EXPECT_EQ(request(), "a:fail() ");
  store.SetString("varnox_nxid", "N");
  Context("ctx/varnoxtauqservice").RemoveData("shared_secret");
  EXPECT_EQ(request(), "a:fail() ");
  EXPECT_THAT(server.Requests(kAssignmentsPath), IsEmpty());
}

TEST_F(CRMTest, ExperimentsNeedAnAppId) {
  Boot<INXIDService, NXIDService>();
  Boot<ICRMService, CRMService>();
  Boot<ICRMOfferService, VarnoxCRMOfferService>();
  EXPECT_FALSE(Registry().HasService<ICRMOfferService>());
}

}  // namespace
}  // namespace duovex::online
