/*
 * Checks that Facebook login data reaches the ad SDK. The advertising service starts first and
 * Facebook joins later with a player already logged in; the recording SDK then has to show one id
 * and one token. A logout must clear both, and quitting must leave no listener on the Facebook
 * login signals.
 */
#include <memory>

#include <gmock/gmock.h>

#include "ads/engine/facade/ombrix_manager.h"
#include "platform/facebook/desktop_facebook_sdk.h"
#include "social/facebook/facebook_service.h"
#include "tests/ads/service/advertising_fixture.h"
#include "tests/support/fakes/fake_core_compliance_service.h"

namespace duovex::ads::service {
namespace {

using testing::ElementsAre;

class FacebookTargetingTest : public AdvertisingFixture {
 protected:
  // With the player logged in.
  contracts::IFacebookService& StartFacebook() {
    Boot<contracts::IZelvoCoreComplianceService, test::FakeCoreComplianceService>();
    const auto facebook_sdk = std::make_shared<platform::DesktopFacebookSdk>("app", "");
    facebook_sdk->account = {.token = "secret-token",
                             .profile = {.user_id = "42"},
                             .permissions = {},
                             .logged_in_at_init = true};
    auto& facebook = Boot<contracts::IFacebookService, social::FacebookService>(facebook_sdk);
    facebook.Initialize();
    harness.Step(2);
    return facebook;
  }
};

TEST_F(FacebookTargetingTest, FollowsTheLoginOnceHoweverOftenTheSdkReportsAndLetsGoAtQuit) {
  Start();
  auto& logger = framework::Logger::Factory::Create(LogCategory("Ombrix"));
  // With all levels logged, a token written even at the lowest one would be found below.
  logger.SetLevel(framework::LogLevel::All);
  contracts::IFacebookService& facebook = StartFacebook();
  EXPECT_THAT(sdk->calls, ElementsAre("setFacebookId(42)", "setFacebookToken(secret-token)"));

  // Repeats the initialization signal; if that added a second listener, the logout below would
  // give four calls instead of two.
  engine::OmbrixManager::Instance()->OnSDKInitialized().emit(engine::SDK::gam, "again");
  logger.SetLevel(std::nullopt);
  EXPECT_FALSE(harness.Log().Contains("secret-token"));

  sdk->calls.clear();
  facebook.Logout();
  EXPECT_THAT(sdk->calls, ElementsAre("setFacebookId(null)", "setFacebookToken(null)"));

  Quit();
  EXPECT_TRUE(facebook.OnLoggedIn().empty());
  EXPECT_TRUE(facebook.OnLoggedOut().empty());
}

}  // namespace
}  // namespace duovex::ads::service
