#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/consent/icompliance_service.h"
#include "contracts/online/iuser_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/istar.h"
#include "framework/file/write_queue.h"
#include "support/files.h"
#include "tests/support/app/game_harness.h"
#include "tests/support/consent_server.h"
#include "tests/support/disk_calls.h"
#include "tests/support/web_back_end.h"

namespace duovex::app {
namespace {

using contracts::GameServices;
using test::GameHarness;
using namespace std::chrono_literals;

// Settings, Privacy, DELETE MY DATA, YES, YES; it ends with `outcome` on screen.
void DeleteMyData(GameHarness& app, const char* outcome = "DeletedDataDialog/OkButton") {
  const auto wait_for = [&](const char* path) {
    ASSERT_TRUE(app.StepUntil([&] { return app.Find(path) != nullptr; })) << path;
    app.Step();
  };
  if (!app.Find("PrivacySettingsDialog"))
    GameServices::GetComplianceServiceService().ShowPrivacyPolicySettings();
  for (const char* button : {"DeleteMyDataButton", "DeleteMyDataDialog/YesButton",
                             "DeleteMyDataConfirmationDialog/YesButton"}) {
    ASSERT_NO_FATAL_FAILURE(wait_for(button));
    app.Tap(button);
  }
  wait_for(outcome);
}

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  return names;
}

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

  ASSERT_NO_FATAL_FAILURE(DeleteMyData(app));
  app.Tap("DeletedDataDialog/OkButton");
  EXPECT_TRUE(app.Engine().HasQuit());
  EXPECT_FALSE(app.Log().Contains(server.kSecret));
  app.Close();
  EXPECT_THAT(support::ParseJson(support::ReadFile(app.DataFolder() / "preferences.json").value()),
              testing::Optional(testing::IsEmpty()));

  app.Launch();
  app.StartUnasked();
  EXPECT_TRUE(app.Find("NoticeDialog"));
}

TEST(Consent, DeletingMyDataLeavesOnlyWhatStandsForThePhoneOrAServer) {
  test::WebBackEnd back_end({.remote_config = "{}"});
  GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
  const auto read = [&](const char* name) {
    return support::ReadFile(app.DataFolder() / name).value_or("");
  };
  // What earlier runs left: one was killed in the background; others left a replay record, a store
  // set aside as damaged and a crash report.
  app.SetGameConfig({{"TrashCan", 1}});
  app.Start();
  app.Minimize();
  app.Kill();
  std::filesystem::create_directory(app.DataFolder() / "crashes");
  for (const char* name : {"replay.json", "preferences.json.damaged-1", "crashes/report.json"})
    ASSERT_FALSE(support::WriteFileAtomically(app.DataFolder() / name, "{"));

  app.Launch();
  app.Start();
  app.Click("PlayButton");
  app.DropAt(0, 4, 3);
  GameServices::GetHighScore().NewScore(5230);
  GameServices::GetStarService().AddStar(7);
  app.App().GetWiring().sdks.share_sheet->ShareData("Look!", "Image.png", "picture");
  // The start cancelled what that kill left pending; this one the game did not schedule.
  auto& notifications = *app.App().GetWiring().sdks.notifications;
  notifications.Schedule(
      {.id = 3, .title = "Duovex!", .body = "Duovex is waiting for you!", .delay = 1h});
  ASSERT_TRUE(notifications.Flush());
  const std::string user_id = GameServices::GetUserService().GetUserId();
  ASSERT_TRUE(app.StoredSave());
  for (const char* name : {"gameConfig", "gameConfig.signature", "kelvra_analytics_store",
                           "shared/Image.png", "device_ids.json", "game_service.json"})
    ASSERT_TRUE(std::filesystem::exists(app.DataFolder() / name)) << name;
  ASSERT_THAT(read("reminders.json"), testing::HasSubstr("Duovex is waiting for you!"));
  const std::string device_ids = read("device_ids.json");
  const std::string scores = read("game_service.json");

  ASSERT_NO_FATAL_FAILURE(DeleteMyData(app));
  // Neither leaving nor quitting may bring anything back.
  app.Minimize();
  EXPECT_EQ(support::ParseJson(read("reminders.json")), support::JsonValue::object());
  app.Restore();
  app.Close();
  EXPECT_THAT(FilesIn(app.DataFolder()),
              testing::ElementsAre("crashes", "crashes/report.json", "device_ids.json",
                                   "game_service.json", "preferences.json", "reminders.json"));
  EXPECT_EQ(support::ParseJson(read("reminders.json")), support::JsonValue::object());
  EXPECT_EQ(support::ParseJson(read("preferences.json")), support::JsonValue::object());
  EXPECT_EQ(read("device_ids.json"), device_ids);
  EXPECT_EQ(read("game_service.json"), scores);

  app.Launch();
  app.StartUnasked();
  ASSERT_TRUE(app.Find("NoticeDialog"));
  app.Click("NoticeDialog/AcceptButton");
  ASSERT_TRUE(app.StepUntil([&] { return app.App().ServicesReady(); }));
  EXPECT_NE(GameServices::GetUserService().GetUserId(), user_id);
  EXPECT_FALSE(GameServices::GetGameSettings().HasSavedGame());
  // Only the game service's leaderboard, which signing in reads back, still knows the best score.
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 5230);
  EXPECT_EQ(GameServices::GetStarService().GetStarCount(), 0);
}

TEST(Consent, AWipeThatFailsIsToldAndTheSameTapsDoItAgain) {
  for (const char* fault : {"remove gameConfig", "rename preferences.json.tmp preferences.json",
                            "sync .", "rename reminders.json.tmp reminders.json"}) {
    SCOPED_TRACE(fault);
    test::WebBackEnd back_end({.remote_config = "{}"});
    GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
    app.OpenFreshGame();
    app.DropAt(0, 3, 3);
    ASSERT_TRUE(app.StoredSave());
    framework::WriteQueue::Instance().WaitFor(app.DataFolder() / "gameConfig");
    ASSERT_TRUE(std::filesystem::exists(app.DataFolder() / "gameConfig"));
    auto& notifications = app.App().GetWiring().sdks.notifications;
    notifications->Schedule({.id = 3, .title = "Duovex!", .delay = 1h});
    ASSERT_TRUE(notifications->Flush());

    test::DiskCalls disk(app.DataFolder());
    disk.Fail(fault, EROFS);
    ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "ErrorDialog/OkButton"));
    app.Wait(11);
    EXPECT_FALSE(app.Engine().HasQuit());
    disk.Heal();
    app.Tap("ErrorDialog/OkButton");
    ASSERT_NO_FATAL_FAILURE(DeleteMyData(app));
    EXPECT_EQ(back_end.Http().Requests("/v2/personal-data/delete").size(), 2u);

    // Nothing that went may come back with a power cut.
    const std::vector<std::string> calls = disk.Calls();
    const auto last_removal =
        std::ranges::find_if(calls.rbegin(), calls.rend(),
                             [](const std::string& call) { return call.starts_with("remove "); });
    ASSERT_NE(last_removal, calls.rend());
    EXPECT_NE(std::find(calls.rbegin(), last_removal, "sync ."), last_removal);

    app.Close();
    EXPECT_THAT(FilesIn(app.DataFolder()),
                testing::IsSubsetOf({"device_ids.json", "game_service.json", "preferences.json",
                                     "reminders.json"}));
    for (const char* name : {"preferences.json", "reminders.json"})
      EXPECT_EQ(support::ParseJson(support::ReadFile(app.DataFolder() / name).value()),
                support::JsonValue::object())
          << name;
  }
}

}  // namespace
}  // namespace duovex::app
