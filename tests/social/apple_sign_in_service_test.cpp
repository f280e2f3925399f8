/*
 * Runs the Apple sign-in service against a desktop auth manager whose answers each test sets
 * beforehand. A login first tries the quick request and, if that fails, the full one; the caller's
 * callbacks and the service's events both write to one list, which shows who was told and in what
 * order. The service must be initialized before a login can succeed.
 */
#include "social/apple/apple_sign_in_service.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/apple_sign_in/desktop_apple_auth_manager.h"
#include "tests/support/service_fixture.h"

namespace duovex::social {
namespace {

using platform::AppleCredential;
using platform::AppleError;
using testing::ElementsAre;

// There is no middle name, which is why the full name below has two spaces in it.
const AppleCredential kAda{.user_id = "u1", .full_name = {.given = "Ada", .family = "Byron"}};

class AppleSignInServiceTest : public test::ServiceFixture {
 protected:
  AppleSignInServiceTest() {
    apple->supported = true;
    service.OnLoggedIn().connect([this](auto&, const auto&) { calls.push_back("logged in"); });
    service.OnError().connect(
        [this](auto&, const auto& error) { calls.push_back(error.error_message); });
  }

  // Runs one login to its end and returns what was called, leaving the list empty for the next.
  // The steps give the quick and the full answer time to arrive.
  std::vector<std::string> Login() {
    service.Login([this] { calls.push_back("success"); },
                  [this](bool cancelled) { calls.push_back(cancelled ? "cancelled" : "failed"); });
    harness.Step(3);
    return std::exchange(calls, {});
  }

  std::shared_ptr<platform::DesktopAppleAuthManager> apple =
      std::make_shared<platform::DesktopAppleAuthManager>();
  AppleSignInService& service = Boot<contracts::IAppleSignInService, AppleSignInService>(apple);
  std::vector<std::string> calls;
};

TEST_F(AppleSignInServiceTest, AFailedQuickLoginLeadsToTheFullOneWithNewSecrets) {
  // Before Initialize only the caller hears of the failure; the error event stays silent.
  EXPECT_THAT(Login(), ElementsAre("failed"));
  service.Initialize();
  apple->quick_login_answer = AppleError{.code = 1001, .localized_failure_reason = "none stored"};
  apple->full_login_answer = kAda;
  EXPECT_THAT(Login(), ElementsAre("success", "logged in"));
  EXPECT_EQ(service.GetMe()->name, "Ada  Byron");
  EXPECT_TRUE(service.IsBound());

  std::set<std::string> secrets;
  for (const auto& [nonce, state] : apple->requests) {
    EXPECT_THAT(nonce + state,
                testing::MatchesRegex("KG_SNS_NONCE_[0-9a-f]{32}KG_SNS_STATE_[0-9a-f]{32}"));
    // Both prefixes are 13 characters long. Two requests with two secrets each must give four
    // different values, so the full login may not reuse those of the quick one.
    secrets.insert({nonce.substr(13), state.substr(13)});
  }
  EXPECT_EQ(secrets.size(), 4u);
}

TEST_F(AppleSignInServiceTest, ErrorsReachCallerAndListenersAndUnbind) {
  // The full login's code decides the outcome: 1001 ends the attempt as cancelled there, but from
  // the quick login it only leads on to the full one. The caller is told before the error
  // listeners.
  const struct {
    int quick, full;
    const char* outcome;
    const char* message;
  } cases[] = {{1001, 1004, "cancelled", "The user canceled the authorization attempt"},
               {1000, 1001, "cancelled", "The user canceled the authorization attempt"},
               {1000, 1003, "failed", "The authorization request wasn't handled"},
               {1000, 7, "failed", "The authorization attempt failed for an unknown reason"}};
  service.Initialize();
  for (const auto& c : cases) {
    // Set again for each case, so that IsBound below shows this error clearing it.
    store.SetBool("appleBound", true);
    apple->quick_login_answer = AppleError{.code = c.quick};
    apple->full_login_answer = AppleError{.code = c.full};
    EXPECT_THAT(Login(), ElementsAre(c.outcome, c.message));
    EXPECT_FALSE(service.IsBound());
  }
}

TEST_F(AppleSignInServiceTest, AnAnswerToAnotherAttemptOrOfAnotherKindIsIgnored) {
  service.Initialize();
  // The first answer carries a state that was not the one sent, the second is no Apple ID. Neither
  // success nor failure is reported for them.
  for (const AppleCredential& credential :
       {AppleCredential{.state = "KG_SNS_STATE_1"}, AppleCredential{.is_apple_id = false}}) {
    apple->quick_login_answer = credential;
    EXPECT_THAT(Login(), testing::IsEmpty());
  }
  EXPECT_FALSE(service.GetMe());
}

TEST_F(AppleSignInServiceTest, TheCredentialCanBeAskedAboutAfterALoginAndMayBeRevoked) {
  service.Initialize();
  apple->credential_state = platform::AppleCredentialState::Authorized;
  const auto ask = [&] {
    std::string answer;
    service.GetIdCredentialState([&](auto) { answer = "state"; }, [&] { answer = "failure"; });
    // The callbacks write to a local variable, so the answer has to arrive before this lambda
    // returns.
    harness.Step();
    return answer;
  };
  EXPECT_EQ(ask(), "failure");
  apple->quick_login_answer = kAda;
  Login();
  service.Logout();
  EXPECT_FALSE(service.IsBound());
  // Logging out unbinds the player but keeps what is needed to ask about the credential.
  EXPECT_EQ(ask(), "state");

  Login();
  service.OnCredentialsRevoked().connect([this](auto&) { calls.push_back("revoked"); });
  apple->RevokeCredentials();
  harness.Step();
  EXPECT_THAT(calls, ElementsAre("revoked"));
  EXPECT_FALSE(service.IsBound());
}

}  // namespace
}  // namespace duovex::social
