#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/consent/icompliance_service.h"
#include "contracts/services/game_services.h"
#include "support/files.h"
#include "tests/support/app/game_harness.h"
#include "tests/support/consent_server.h"

namespace duovex::app {
namespace {

using test::GameHarness;

TEST(Consent, AFreshInstallWaitsForTheTermsEvenOffline) {
  GameHarness app({.settings = {{"device.network", "offline"}}});
  app.StartUnasked();
  app.PressBack();
  app.Wait(2);
  EXPECT_FALSE(app.App().ServicesReady());
  app.Click("NoticeDialog/AcceptButton");
  EXPECT_TRUE(app.App().ServicesReady());

  app.Kill();
  app.Launch();
  app.StartUnasked();
  app.Wait(2);
  ASSERT_TRUE(app.App().ServicesReady());
  app.Click("SettingsButton");
  app.Click("Privacy");
  // The back key must not reach the menu behind the dialog.
  app.PressBack();
  app.Click("ErrorDialog/OkButton");
  app.Click("Privacy");
  EXPECT_TRUE(app.Find("ErrorDialog"));
}

TEST(Consent, DeletingMyDataInMidGameMakesTheNextStartAFirstOne) {
  test::ConsentServer server;
  server.http.On("/ipAndLocation",
                 {.body = R"({"ipAddress":"10.0.0.1","country":"US","location":"TX"})"});
  GameHarness app({.settings = {{"hosts.consent", server.http.Url()},
                                {"hosts.instruments", server.http.Url()},
                                {"secrets.consent", server.kSecret}}});
  app.OpenFreshGame();
  app.DropAt(0, 3, 3);
  ASSERT_TRUE(app.StoredSave());

  contracts::GameServices::GetComplianceServiceService().ShowPrivacyPolicySettings();
  for (const char* button :
       {"DeleteMyDataButton", "DeleteMyDataDialog/YesButton",
        "DeleteMyDataConfirmationDialog/YesButton", "DeletedDataDialog/OkButton"}) {
    ASSERT_TRUE(app.StepUntil([&] { return app.Find(button) != nullptr; })) << button;
    app.Step();
    app.Tap(button);
  }
  EXPECT_TRUE(app.Engine().HasQuit());
  EXPECT_FALSE(app.Log().Contains(server.kSecret));
  app.Close();
  EXPECT_THAT(support::ParseJson(support::ReadFile(app.DataFolder() / "preferences.json").value()),
              testing::Optional(testing::IsEmpty()));

  app.Launch();
  app.StartUnasked();
  EXPECT_TRUE(app.Find("NoticeDialog"));
}

}  // namespace
}  // namespace duovex::app
