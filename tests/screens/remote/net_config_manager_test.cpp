/*
 * Serves configuration values to the app and checks what they change at the next start: the
 * interstitial delay, the stored decoration and the message in the popup. Each test starts the app
 * once and then restarts it with other values or offline, which shows what lasts from one start to
 * the next.
 */
#include "screens/remote/net_config_manager.h"

#include <gmock/gmock.h>

#include "screens/panels/popup_panel.h"
#include "tests/screens/remote/remote_fixture.h"

namespace duovex::screens {
namespace {

class NetConfigManagerTest : public test::RemoteFixture {
 protected:
  // Empty while no message is up.
  static std::string Message() {
    const PopupPanel& popup = PopupPanel::Instance();
    return popup.container->ActiveSelf() ? popup.message_label->text : "";
  }
};

TEST_F(NetConfigManagerTest, ReadsTheDelayAndTheDecoration) {
  StartWith({{"interstitialDelay", "soon"},
             {"decoration", "1"},
             {"activeAndroidVersion", "42"},
             {"welcomeMessage", ""}});
  // "soon" is not a number, so the delay is 0.1.
  EXPECT_FLOAT_EQ(NetConfigManager::InterstitialDelay(), 0.1f);
  // The default of -1 tells a value that was never stored from a stored 0.
  EXPECT_EQ(Store().GetInt("PromoCurrentDecoration", -1), 1);
  EXPECT_FALSE(PopupPanel::Instance().container->ActiveSelf());

  RestartWith({{"interstitialDelay", "2.5"}, {"decoration", "2"}});
  EXPECT_FLOAT_EQ(NetConfigManager::InterstitialDelay(), 2.5f);
  // A decoration of "2" is stored as 0, replacing the earlier 1.
  EXPECT_EQ(Store().GetInt("PromoCurrentDecoration", -1), 0);
}

TEST_F(NetConfigManagerTest, ShowsAWelcomeOnceAndTheUpdatePromptEveryTime) {
  StartWith({{"welcomeMessage", "Hello"}, {"activeAndroidVersion", "43"}});
  EXPECT_EQ(Message(), "Hello");
  app_.Tap(engine::Vec2{20, 20});
  app_.Wait(1);
  const std::string prompt = Message();
  EXPECT_THAT(prompt, testing::Not(testing::AnyOf("", "Hello")));
  app_.Tap(PopupPanel::Instance().button->Owner());
  EXPECT_THAT(app_.OpenedUrls(),
              testing::ElementsAre(testing::EndsWith("/store/apps/details?id=com.example.duovex")));

  // A failed fetch still acts on the cached values.
  RestartOffline();
  // The prompt is back, and "Hello", already shown, does not come before it.
  EXPECT_EQ(Message(), prompt);
}

}  // namespace
}  // namespace duovex::screens
