/*
 * Runs the Facebook service against a desktop SDK whose requests go to a loopback server, so tests
 * can set each reply and read each request. A test sets the account, consent, tracking status or
 * stored flags first, because booting and logging in act on them, and then calls Start or
 * StartLoggedIn. Answers arrive later, so Settle has to run before results are checked. Callbacks
 * note their names in one list, which shows both what was called and in what order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "contracts/social/facebook_extensions.h"
#include "engine/core/settings.h"
#include "framework/context/context_builder.h"
#include "platform/facebook/desktop_facebook_sdk.h"
#include "social/facebook/facebook_service.h"
#include "social/facebook/picture_requests.h"
#include "tests/support/fakes/fake_compliance_service.h"
#include "tests/support/fakes/fake_core_compliance_service.h"
#include "tests/support/loopback_server.h"
#include "tests/support/service_fixture.h"

namespace duovex::social {
namespace {

using namespace contracts::PictureExtensions;
using namespace contracts::ScoreExtensions;
using contracts::ConsentStatus;
using contracts::LoginFailureReason;
using platform::FacebookDataProcessing;
using testing::ElementsAre;
using Texts = std::vector<std::string>;
using Tracking = contracts::AppTrackingAuthorizationStatus;

// The spaces matter: raw_data must hold the reply as it was sent, not a rewritten form of it.
constexpr char kMe[] = R"({ "id": "me1", "name": "Mia" })";

// Every test runs with all logging on, and ends by checking that the token was never shown.
class FacebookTest : public test::ServiceFixture {
 protected:
  FacebookTest() {
    framework::Logger::Global().SetLevel(framework::LogLevel::All);
    server.On("/me", {.body = kMe});
    server.On("/me/friends",
              {.body = R"({"data":[{"id":"a","name":"Al"},{"id":"b"},{"id":"c","name":"Cy"}]})"});
    // The token is a word that can be searched for in the log, and its slash shows whether it is
    // escaped in addresses.
    sdk->account = {
        .token = "SECRET/token",
        .profile = {.user_id = "me1", .name = "Mia", .image_url = server.Url() + "/mia"}};
  }

  ~FacebookTest() override {
    // The logger is shared by the whole process, so the level set in the constructor has to be
    // taken back before the next test.
    framework::Logger::Global().SetLevel(std::nullopt);
    EXPECT_FALSE(harness.Log().Contains("SECRET"));
  }

  // Initializes the service but logs nobody in by itself. That happens only for a bound player or
  // one the SDK already has.
  FacebookService& Start(Texts permissions = {"user_friends", "email"}) {
    auto& service = Boot<contracts::IFacebookService, FacebookService>(sdk, std::move(permissions));
    service.Initialize();
    Settle();
    return service;
  }

  FacebookService& StartLoggedIn() {
    // The flag must be stored before Start, because Initialize reads it to decide whether to log
    // the player in again.
    store.SetBool("facebookBound", true);
    return Start();
  }

  // Steps first, so that waiting SDK answers run and send their requests, and then waits for the
  // network.
  void Settle() {
    harness.Step(3);
    harness.SettleNetwork();
  }

  // Gives a callback that notes its name in `calls`.
  auto Note(std::string name) {
    // Takes arguments of whatever kind and number, so one helper fits each callback and event. The
    // name is captured by value because the callback runs after Note has returned.
    return [this, name](const auto&...) { calls.push_back(name); };
  }

  // Returns the requests since the last call and forgets them. Some tests call it for that effect
  // alone, to drop the traffic of the login.
  Texts Targets() {
    Texts targets;
    for (const auto& request : server.Requests()) targets.push_back(request.target);
    server.ClearRequests();
    return targets;
  }

  // Keeps the given order and repeated ids. A pair {"a", 1} becomes {"score":1,"user":{"id":"a"}},
  // and 42 is the app id given to the SDK below.
  void ServeScores(const std::vector<std::pair<std::string, int>>& scores) {
    support::JsonValue data = support::JsonValue::array();
    for (const auto& [id, score] : scores)
      data.push_back({{"score", score}, {"user", {{"id", id}}}});
    server.On("/42/scores", {.body = support::JsonValue{{"data", data}}.dump()});
  }

  static test::Reply Picture() { return {.body = engine::Bitmap(8, 8, 0xFF336699).EncodePng()}; }

  // Declared before the SDK, whose initializer already asks for the server's address.
  test::LoopbackServer server;
  std::shared_ptr<platform::DesktopFacebookSdk> sdk =
      std::make_shared<platform::DesktopFacebookSdk>("42", server.Url());
  test::FakeCoreComplianceService& core =
      Boot<contracts::IZelvoCoreComplianceService, test::FakeCoreComplianceService>();
  test::FakeComplianceService& consent =
      Boot<contracts::IComplianceService, test::FakeComplianceService>();
  Texts calls;
};

TEST_F(FacebookTest, AStandardLoginLoadsProfileAndFriendsAndALogoutKeepsThem) {
  FacebookService& facebook = Start();
  EXPECT_FALSE(facebook.IsLoggedIn());
  facebook.OnLoggedIn().connect(Note("in"));
  facebook.OnSelfLoad().connect(Note("self"));
  facebook.OnFriendsLoad().connect(Note("friends"));
  facebook.OnLoggedOut().connect(Note("out"));
  facebook.Login(Note("success"), Note("failure"));
  Settle();

  EXPECT_THAT(Targets(), ElementsAre("/me", "/me/friends"));
  EXPECT_TRUE(store.flushed.Contains("facebookBound"));
  EXPECT_EQ(facebook.GetMe()->raw_data, kMe);
  EXPECT_TRUE(facebook.GetMe()->IsSelf());
  EXPECT_EQ(facebook.GetCurrentAccessToken(), "SECRET/token");

  facebook.Logout();
  // The caller's success comes after the login event but before profile and friends are loaded, so
  // a success callback cannot count on either.
  EXPECT_THAT(calls, ElementsAre("in", "success", "self", "friends", "out"));
  EXPECT_FALSE(facebook.IsBound());
  EXPECT_FALSE(facebook.GetCurrentToken());
  // Logging out drops the token and the binding but not the friends. One without a name stays in
  // the list, and an unknown id gives nothing.
  EXPECT_EQ(facebook.GetFriend("c")->name, "Cy");
  EXPECT_EQ(facebook.GetFriend("b")->name, std::nullopt);
  EXPECT_FALSE(facebook.GetFriend("z"));
}

TEST_F(FacebookTest, ABoundPlayerIsLoggedInAgainOnlyWhenOnline) {
  // With this flag the profile request names the fields it wants, instead of asking for plain /me.
  framework::ContextBuilder::Create()
      .BeginContext("SocialNetworkService")
      .PutData("FacebookDetailedProfileFlag", true);
  engine::Settings::Current().Set("device.network", "offline");
  FacebookService& facebook = StartLoggedIn();
  EXPECT_FALSE(facebook.IsLoggedIn());

  engine::Settings::Current().Set("device.network", "online");
  // Being offline only put the login off: the player is still bound, so a second Initialize logs
  // in.
  facebook.Initialize();
  Settle();
  EXPECT_THAT(Targets().at(0), testing::StartsWith("/me?fields=id,cover,name,"));
}

TEST_F(FacebookTest, ALoginBeforeInitOnlyStartsTheSdkWhichMayAlreadyHaveAPlayer) {
  sdk->account->logged_in_at_init = true;
  auto& facebook = Boot<contracts::IFacebookService, FacebookService>(sdk);
  facebook.OnInitComplete().connect(Note("init"));
  facebook.OnLoggedIn().connect(Note("in"));
  facebook.Login(Note("success"), Note("failure"));
  Settle();
  // Login only starts the SDK here, so neither of its callbacks runs. The login event comes from
  // the player the SDK already had.
  EXPECT_THAT(calls, ElementsAre("init", "in"));
  EXPECT_THAT(Targets(), ElementsAre("/me"));
}

TEST_F(FacebookTest, TheStoredTypeOverrulesTheTrackingAnswer) {
  const struct {
    // A stored 0 leaves the choice to the tracking answer, and then the disabled flag can prevent
    // a limited login. A stored 1 forces the standard login and 2 the limited one, even with the
    // flag set.
    int stored;
    Tracking tracking;
    bool disabled, limited;
  } cases[] = {{0, Tracking::Authorized, false, false},
               {0, Tracking::Restricted, false, true},
               {0, Tracking::Denied, true, false},
               {1, Tracking::Denied, false, false},
               {2, Tracking::Authorized, true, true}};
  for (const auto& c : cases) {
    store.SetInt("facebookLoginTypeKey", c.stored);
    core.status = c.tracking;
    EXPECT_EQ(FacebookService(sdk, {}, {}, c.disabled).IsLimitedLoginActive(), c.limited)
        << &c - cases;
  }
}

TEST_F(FacebookTest, ALimitedLoginKeepsOffTheGraphApiUntilALogoutDecidesAnew) {
  core.status = Tracking::Denied;
  FacebookService& facebook = StartLoggedIn();
  EXPECT_EQ(harness.Log().Count("user_friends permission removed"), 1);
  EXPECT_TRUE(facebook.HasPermissions("email"));
  // The profile is built from what the SDK knows, with null for missing fields, and not from a /me
  // reply.
  EXPECT_EQ(facebook.GetMe()->raw_data,
            R"({"id":"me1","picture":")" + server.Url() +
                R"(/mia","name":"Mia","first_name":null,"middle_name":null,"last_name":null,)"
                R"("email":null})");

  server.On("/mia", Picture());
  GetMyScore(facebook, Note("score"), Note("no score"));
  GetPicture(facebook, "a", Note("friend's picture"), Note("no picture"));
  GetMyPicture(facebook, Note("my picture"), Note("not mine either"));
  Settle();
  EXPECT_THAT(calls, ElementsAre("no score", "no picture", "my picture"));
  // This covers the traffic since the start: no /me, no friends and no scores. Only the player's
  // own picture is fetched, from the address in the profile.
  EXPECT_THAT(Targets(), ElementsAre("/mia"));

  core.status = Tracking::Authorized;
  // The new tracking answer does not touch the running login. Only the next login, after a logout,
  // is a standard one that loads friends.
  EXPECT_TRUE(facebook.GetCurrentToken()->IsLimitedLoginAuthenticationToken());
  facebook.Logout();
  facebook.Login();
  Settle();
  EXPECT_TRUE(facebook.GetFriends());
}

TEST_F(FacebookTest, EachWayALoginCanFailHasItsReasonAndAnOldNonceIsOne) {
  core.status = Tracking::Denied;
  FacebookService& facebook = StartLoggedIn();
  const auto earlier = sdk->CurrentAuthenticationToken();
  EXPECT_THAT(earlier->nonce, testing::MatchesRegex("[0-9a-f]{32}"));

  using enum LoginFailureReason;
  // Cancelling outranks an error text. A missing token and one from an earlier login both fail the
  // nonce check, since each login makes a new nonce. The last case has the same empty result as
  // the third but no account, so that check must come before the nonce.
  const std::pair<platform::FacebookLoginResult, LoginFailureReason> cases[] = {
      {{.cancelled = true, .error = "both"}, UserCancelled},
      {{.error = "down"}, RequestError},
      {{}, RequestNonceNotMatched},
      {{.authentication_token = earlier}, RequestNonceNotMatched},
      {{}, ApiNotLoggedIn}};
  for (const auto& [result, expected] : cases) {
    facebook.Logout();
    sdk->login_result = result;
    // The account is gone for good after this, so this case has to stay last.
    if (expected == ApiNotLoggedIn) sdk->account.reset();
    // Starts at None, so a failure callback that is not called shows up as a mismatch.
    LoginFailureReason reason = None;
    facebook.Login({}, [&](LoginFailureReason given) { reason = given; });
    Settle();
    EXPECT_EQ(reason, expected);
    EXPECT_FALSE(facebook.IsBound());
  }
}

TEST_F(FacebookTest, TheCcpaAnswerSwitchesLimitedDataUse) {
  // Hands over what the SDK was told since the last call and clears it, so nullopt means that
  // nothing was sent.
  const auto told = [&] { return std::exchange(sdk->data_processing, std::nullopt); };
  const FacebookDataProcessing limited{{"LDU"}, 1, 1000};
  consent.ccpa = ConsentStatus::Deny;
  FacebookService& facebook = StartLoggedIn();
  EXPECT_EQ(told(), limited);
  EXPECT_TRUE(store.GetBool("INITIAL_CCPA_STATUS_LDU_SET "));
  facebook.Login();
  Settle();
  // The initial answer was already passed on, and another login does not repeat it.
  EXPECT_EQ(told(), std::nullopt);

  consent.ChangeCcpa(ConsentStatus::Accept);
  // Accepting sends empty options, which lifts the limit. The same answer given again sends
  // nothing.
  EXPECT_EQ(told(), FacebookDataProcessing());
  consent.ChangeCcpa(ConsentStatus::Accept);
  EXPECT_EQ(told(), std::nullopt);
  consent.ChangeCcpa(ConsentStatus::Deny);
  EXPECT_EQ(told(), limited);
}

TEST_F(FacebookTest, AnAppRequestIsCompleteOnlyWithRecipients) {
  FacebookService& facebook = StartLoggedIn();
  using Result = platform::FacebookAppRequestResult;
  // No result, no recipients, a cancelled request and an error text each fail, the last two even
  // with a recipient. An empty error text is not an error, so only the fifth counts as sent.
  for (const std::optional<Result>& result : {std::optional<Result>(),
                                              {Result{}},
                                              {Result{.cancelled = true, .to = {"a"}}},
                                              {Result{.error = "no", .to = {"a"}}},
                                              {Result{.error = "", .to = {"a"}}}}) {
    sdk->app_request_result = result;
    facebook.SendAppRequest({.message = "Play!"}, Note("sent"), Note("failed"));
  }
  Settle();
  EXPECT_THAT(calls, ElementsAre("failed", "failed", "failed", "failed", "sent"));
}

TEST_F(FacebookTest, ErrorsAndMalformedRepliesEndInTheFailureCallback) {
  FacebookService& facebook = StartLoggedIn();
  facebook.OnFriendsLoadFailed().connect(Note("friends"));
  // The 500 carries a valid body, so the status alone must fail it. The others are no JSON, no
  // object, a data field that is no list, and a list entry that is no object. The word SECRET also
  // checks that a broken body is not logged.
  for (const test::Reply& reply : {test::Reply{.status = 500, .body = R"({"data":[]})"},
                                   {.body = "<SECRET>"},
                                   {.body = "[]"},
                                   {.body = R"({"data":{}})"},
                                   {.body = R"({"data":[7]})"}}) {
    calls.clear();
    server.On("/me/friends", reply);
    server.On("/42/scores", reply);
    facebook.RefreshFriends();
    GetMyScore(facebook, Note("success"), Note("scores"));
    Settle();
    EXPECT_THAT(calls, testing::UnorderedElementsAre("friends", "scores")) << reply.body;
  }
  // Failed refreshes leave the friends loaded at login in place.
  EXPECT_EQ(facebook.GetFriends()->size(), 3u);
}

TEST_F(FacebookTest, OnlyGrantedPermissionsAreListed) {
  server.On("/me/permissions", {.body = R"({"data":[{"permission":"email","status":"declined"},
                                             {"permission":"user_friends","status":"granted"}]})"});
  // Called directly on the SDK, without booting the service or logging anyone in.
  requests::Permissions(*sdk, [&](const Texts& granted) { calls = granted; }, {});
  Settle();
  EXPECT_THAT(calls, ElementsAre("user_friends"));
}

TEST_F(FacebookTest, FriendsAreRankedAndOnlyPositiveScoresAreCachedForAnHour) {
  FacebookService& facebook = StartLoggedIn();
  ServeScores({{"a", 1}, {"stranger", 99}, {"b", 0}, {"me1", 9}, {"a", 5}});
  const auto list = [&](const auto& users) {
    for (const auto& user : users) calls.push_back(*user.id + "=" + std::to_string(user.score));
  };
  Targets();
  GetScoredFriends(facebook, true, list, {});
  Settle();
  // The stranger is dropped as neither friend nor player, the two entries for a end as one with 5,
  // and the rest are sorted from the highest score down.
  EXPECT_THAT(calls, ElementsAre("me1=9", "a=5", "b=0"));
  EXPECT_THAT(Targets(), ElementsAre("/42/scores?fields=score,user&limit=1000"));

  // A cached score is answered during the call itself. Nothing is settled here, so an answer that
  // has to come over the network does not count and cannot refresh the cache between the checks.
  const auto is_cached = [&](const std::string& id) {
    calls.clear();
    GetScore(facebook, id, Note("answer"), {});
    return !calls.empty();
  };
  EXPECT_FALSE(is_cached("b"));
  // After 3599 seconds the score is still cached. One more makes a full hour, and it is gone.
  harness.Clock().Advance(3599);
  EXPECT_TRUE(is_cached("a"));
  harness.Clock().Advance(1);
  EXPECT_FALSE(is_cached("a"));
}

TEST_F(FacebookTest, APostedScoreIsCachedBeforeAnyoneIsTold) {
  FacebookService& facebook = StartLoggedIn();
  facebook.OnScoreUpdate().connect(Note("event"));
  // Asks for the score from inside the success callback. Since 120 is noted before the event, it
  // was already cached when the caller was told.
  const auto read_back = [&] {
    GetMyScore(facebook, [&](auto score) { calls.push_back(std::to_string(score)); }, {});
  };
  SetScore(facebook, 120, read_back, Note("failure"));
  Settle();
  EXPECT_THAT(calls, ElementsAre("120", "event"));
  const test::RecordedRequest post = server.Requests("/me/scores").at(0);
  EXPECT_EQ(post.method + " " + post.body, "POST score=120");
}

TEST_F(FacebookTest, WithNobodyLoggedInOwnDataFailsAndNothingIsCached) {
  FacebookService& facebook = Start();
  EXPECT_FALSE(facebook.HasPermissions("public_profile"));
  GetMyScore(facebook, {}, Note("no score"));
  GetMyPicture(facebook, {}, Note("no picture"));
  // Posting is not refused without a player, but the score has no user to belong to. The GetScore
  // below checks that it was not cached under an empty id.
  SetScore(facebook, 5, Note("posted"), {});
  Settle();
  GetScore(facebook, "", Note("cached"), {});
  EXPECT_THAT(calls, ElementsAre("no score", "no picture", "posted"));
}

TEST_F(FacebookTest, PicturesAreFetchedAtEscapedAddressesAndCachedWhenTheyDecode) {
  FacebookService& facebook = StartLoggedIn();
  Targets();
  server.On("/a", Picture());
  server.On("/b", {.body = "no picture"});
  const auto fetch = [&](const std::string& id) {
    GetPicture(facebook, id, Note(id), Note("failed " + id));
    Settle();
  };
  // The id a/?x would change the path and start a query if it were not escaped. Escaping leaves
  // dots as they are, and as path segments they would point elsewhere, so those two ids fail
  // without a request.
  for (const char* id : {"a/?x", "a/?x", "b", "missing", ".", ".."}) fetch(id);
  requests::GetPicture(*sdk, "a/?x", Note("without token"), {});
  Settle();

  EXPECT_THAT(calls, ElementsAre("a/?x", "a/?x", "failed b", "failed missing", "failed .",
                                 "failed ..", "without token"));
  const std::string address = "/a%2F%3Fx/picture?width=200&height=200";
  // Seven calls make four requests: the second a/?x comes from the cache and the dot ids send
  // nothing. The last request goes past the service and so carries no token.
  EXPECT_THAT(Targets(), ElementsAre(address + "&access_token=SECRET%2Ftoken", testing::_,
                                     testing::_, address));
}

}  // namespace
}  // namespace duovex::social
