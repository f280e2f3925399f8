#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/consent/icompliance_service.h"
#include "contracts/online/iuser_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/istar.h"
#include "engine/core/offstage.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "framework/file/write_queue.h"
#include "support/files.h"
#include "support/writer_threads.h"
#include "tests/consent/dialog_helpers.h"
#include "tests/support/app/game_harness.h"
#include "tests/support/consent_server.h"
#include "tests/support/disk_calls.h"
#include "tests/support/web_back_end.h"

namespace duovex::app {
namespace {

using contracts::GameServices;
using test::GameHarness;
using namespace std::chrono_literals;

// Settings, Privacy, DELETE MY DATA, YES, YES; it ends with `outcome` on screen, or without one,
// with the farewell or an error.
void DeleteMyData(GameHarness& app, const char* outcome = "DeletedDataDialog/OkButton") {
  const auto wait_for = [&](const char* path) {
    ASSERT_TRUE(app.StepUntil([&] {
      return path ? app.Find(path) != nullptr
                  : app.Find("DeletedDataDialog/OkButton") || app.Find("ErrorDialog/OkButton");
    })) << (path ? path : "an outcome");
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

// The notice's links may fail to open as any other, and the note that says so must show above it.
TEST(Consent, ALinkThatFailsIsToldAboveTheNotice) {
  GameHarness app;
  app.StartUnasked();
  engine::Runtime::OpenUrl("ftp://example.com/terms");
  const engine::Object* toast = app.Find("Toast");
  ASSERT_TRUE(toast);
  EXPECT_GT(toast->Get<engine::Canvas>()->sort_order,
            app.Get("NoticeDialog").GetInParents<engine::Canvas>()->sort_order);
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
  // The scores and the shared picture reach the disk on writer threads, after their frames.
  ASSERT_TRUE(app.StepUntil([&] {
    return std::filesystem::exists(app.DataFolder() / "shared/Image.png") &&
           read("game_service.json").find("5230") != std::string::npos;
  }));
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

// What a deletion leaves, and what a new player's first start adds.
const std::set<std::string> kAfterADeletion = {"device_ids.json", "game_service.json",
                                               "preferences.json", "reminders.json"};

// A player who has played, scheduled a reminder, earned stars and has the game configuration.
std::string PlayALittle(GameHarness& app) {
  app.OpenFreshGame();
  app.DropAt(0, 3, 3);
  GameServices::GetStarService().AddStar(7);
  auto& notifications = app.App().GetWiring().sdks.notifications;
  notifications->Schedule({.id = 3, .title = "Duovex!", .delay = 1h});
  EXPECT_TRUE(notifications->Flush());
  framework::WriteQueue::Instance().WaitFor(app.DataFolder() / "gameConfig");
  EXPECT_TRUE(app.StoredSave());
  EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "gameConfig"));
  // A pause writes what is left.
  app.Minimize();
  app.Restore();
  return GameServices::GetUserService().GetUserId();
}

// Starts again and says whether it began as a first start. Then no request may name `user_id`,
// and the player's stars and game are gone with it, or all still there.
bool BeginsAsAFirstStart(GameHarness& app, test::WebBackEnd& back_end, const std::string& user_id) {
  back_end.Http().ClearRequests();
  app.Launch();
  app.StartUnasked();
  const bool first = app.Find("NoticeDialog") != nullptr;
  if (first) app.Click("NoticeDialog/AcceptButton");
  EXPECT_TRUE(app.StepUntil([&] { return app.App().ServicesReady(); }));
  app.SettleNetwork();
  EXPECT_EQ(GameServices::GetUserService().GetUserId() == user_id, !first);
  EXPECT_EQ(GameServices::GetStarService().GetStarCount(), first ? 0 : 7);
  EXPECT_EQ(GameServices::GetGameSettings().HasSavedGame(), !first);
  if (!first) return false;
  // The start may ask the server for the deletion again; nothing else names the player.
  for (const auto& request : back_end.Http().Requests()) {
    if (request.path == "/v2/personal-data/delete") continue;
    EXPECT_THAT(request.target + request.body, testing::Not(testing::HasSubstr(user_id)))
        << request.path;
  }
  return true;
}

// Whether the deletion was the first request of the start, and how many went out with it.
std::size_t AskedAgainFirst(test::WebBackEnd& back_end) {
  const auto requests = back_end.Http().Requests();
  const auto deletions = back_end.Http().Requests("/v2/personal-data/delete");
  EXPECT_FALSE(requests.empty());
  if (!requests.empty()) {
    EXPECT_EQ(requests.front().path, "/v2/personal-data/delete");
  }
  return deletions.size();
}

TEST(Consent, AWipeThatFailsEndsTheSessionAndIsFinishedLater) {
  // The fault lasts until the quit, or until the next start.
  for (const auto& [fault, heals_before_quit] :
       {std::pair{"remove gameConfig", true},
        {"list .", true},
        {"rename preferences.json.tmp preferences.json", true},
        {"rename preferences.json.tmp preferences.json", false},
        {"rename reminders.json.tmp reminders.json", true}}) {
    SCOPED_TRACE(fault);
    test::WebBackEnd back_end({.remote_config = "{}"});
    GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
    const std::string user_id = PlayALittle(app);

    auto disk = std::make_optional<test::DiskCalls>(app.DataFolder());
    disk->Fail(fault, EROFS);
    ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "ErrorDialog/OkButton"));
    EXPECT_THAT(consent::TextOf(app, "ErrorDialog/Body"),
                testing::HasSubstr("could not be cleared"));
    if (heals_before_quit) disk->Heal();
    app.Tap("ErrorDialog/OkButton");
    EXPECT_TRUE(app.Engine().HasQuit());
    app.Close();
    disk.reset();
    EXPECT_EQ(back_end.Http().Requests("/v2/personal-data/delete").size(), 1u);
    if (heals_before_quit) {
      EXPECT_THAT(FilesIn(app.DataFolder()), testing::IsSubsetOf(kAfterADeletion))
          << testing::PrintToString(FilesIn(app.DataFolder()));
    }

    EXPECT_TRUE(BeginsAsAFirstStart(app, back_end, user_id));
  }
}

TEST(Consent, AKillAnywhereInADeletionLeavesItDoneOrNotBegun) {
  bool cut_short = true;
  for (std::size_t cut = 0; cut_short; ++cut) {
    SCOPED_TRACE(cut);
    test::WebBackEnd back_end({.remote_config = "{}"});
    GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
    const std::string user_id = PlayALittle(app);

    {
      test::DiskCalls disk(app.DataFolder(), 1ms);
      disk.CutAfter(cut);
      ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, nullptr));
      cut_short = disk.Calls().size() == cut;
      app.Kill();
    }
    const bool deleted = !back_end.Http().Requests("/v2/personal-data/delete").empty();
    if (BeginsAsAFirstStart(app, back_end, user_id)) continue;
    EXPECT_FALSE(deleted) << "The server forgot a player whom the device kept.";
  }
}

// However the first answer to a deletion is lost, the server is asked again at the next start
// before anything else, and the device is wiped once it has answered.
TEST(Consent, ADeletionWithoutAnAnswerIsAskedAgainBeforeAnythingElse) {
  using test::Deletions;
  enum class End { KillOnceMarked, KillWhileHung, QuitWhileHung, QuitAfterTheWait };
  for (const auto& [end, deletions] : {std::pair{End::KillWhileHung, Deletions::DeleteAndHang},
                                       {End::KillWhileHung, Deletions::Hang},
                                       {End::QuitWhileHung, Deletions::DeleteAndHang},
                                       {End::QuitAfterTheWait, Deletions::DeleteAndHang},
                                       {End::KillOnceMarked, Deletions::Answer}}) {
    SCOPED_TRACE(static_cast<int>(end) * 10 + static_cast<int>(deletions));
    test::WebBackEnd back_end({.remote_config = "{}"});
    GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
    const std::string user_id = PlayALittle(app);
    const auto mark = app.DataFolder() / "deletion_owed";
    back_end.SetDeletions(deletions);
    back_end.Http().ClearRequests();

    if (end == End::KillOnceMarked) {
      // The mark is on the disk, and its folder's sync keeps the request back.
      test::DiskCalls disk(app.DataFolder(), 300ms);
      ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "LoadingIndicator"));
      ASSERT_TRUE(app.StepUntil([&] { return std::filesystem::exists(mark); }));
      app.Kill();
      ASSERT_EQ(back_end.Http().Requests("/v2/personal-data/delete").size(), 0u);
    } else {
      ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "LoadingIndicator"));
      ASSERT_TRUE(app.StepUntil(
          [&] { return !back_end.Http().Requests("/v2/personal-data/delete").empty(); }));
      app.Wait(end == End::QuitAfterTheWait ? 21 : 5);
      if (end == End::QuitAfterTheWait) {
        EXPECT_THAT(consent::TextOf(app, "ErrorDialog/Body"),
                    testing::HasSubstr("ask them again every time it starts"));
        app.Click("ErrorDialog/OkButton");
        app.Wait(2);
      }
      // Nothing went out after it, and the player stays whole on the device meanwhile.
      EXPECT_EQ(back_end.Http().Requests().back().path, "/v2/personal-data/delete");
      back_end.Http().ReleaseHanging();
      end == End::KillWhileHung ? app.Kill() : app.Close();
      EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "gameConfig"));
    }
    EXPECT_TRUE(std::filesystem::exists(mark));

    back_end.SetDeletions(Deletions::Answer);
    EXPECT_TRUE(BeginsAsAFirstStart(app, back_end, user_id));
    EXPECT_EQ(AskedAgainFirst(back_end), 1u);
    EXPECT_FALSE(std::filesystem::exists(mark));
  }
}

TEST(Consent, ADeletionThatTheServerRefusesAtTheNextStartKeepsThePlayer) {
  test::WebBackEnd back_end({.remote_config = "{}", .deletions = test::Deletions::Hang});
  GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
  const std::string user_id = PlayALittle(app);
  ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "LoadingIndicator"));
  app.Wait(21);
  back_end.Http().ReleaseHanging();
  app.Kill();

  back_end.SetDeletions(test::Deletions::Refuse);
  EXPECT_FALSE(BeginsAsAFirstStart(app, back_end, user_id));
  EXPECT_EQ(AskedAgainFirst(back_end), 1u);
  EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "deletion_owed"));
  // The player was told that it would be asked again, and hears how it ended.
  EXPECT_THAT(consent::TextOf(app, "ErrorDialog/Body"), testing::HasSubstr("turned down"));
  app.Click("ErrorDialog/OkButton");
  // It is said as a refusal, not as a lost connection.
  back_end.SetDeletions(test::Deletions::Refuse);
  ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "ErrorDialog/OkButton"));
  EXPECT_THAT(consent::TextOf(app, "ErrorDialog/Body"), testing::HasSubstr("turned down"));
  EXPECT_THAT(consent::TextOf(app, "ErrorDialog/Body"),
              testing::Not(testing::HasSubstr("connection")));
}

TEST(Consent, AStartThatGetsNoAnswerEitherSendsNothingElse) {
  test::WebBackEnd back_end({.remote_config = "{}", .deletions = test::Deletions::Hang});
  GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
  const std::string user_id = PlayALittle(app);
  ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "LoadingIndicator"));
  // Killed before the request is out, the start would rightly have nothing to ask again.
  ASSERT_TRUE(
      app.StepUntil([&] { return !back_end.Http().Requests("/v2/personal-data/delete").empty(); }));
  app.Kill();
  back_end.Http().ReleaseHanging();

  back_end.Http().ClearRequests();
  app.Launch();
  app.App().Start();
  app.Wait(1);
  EXPECT_THAT(consent::TextOf(app, "Splash/Note"), testing::HasSubstr("Asking our servers"));
  app.Wait(20);
  back_end.Http().ReleaseHanging();
  ASSERT_TRUE(app.StepUntil([&] { return app.App().ServicesReady(); }));
  app.SettleNetwork();
  app.Wait(5);
  EXPECT_EQ(GameServices::GetStarService().GetStarCount(), 7);
  EXPECT_EQ(AskedAgainFirst(back_end), 1u);
  EXPECT_EQ(back_end.Http().Requests().size(), 1u);
  app.Close();

  back_end.SetDeletions(test::Deletions::Answer);
  EXPECT_TRUE(BeginsAsAFirstStart(app, back_end, user_id));
}

TEST(Consent, WhatElseStandsAtTheMarksNameIsSetAsideAndWipesNothing) {
  namespace fs = std::filesystem;
  using Plant = std::function<void(const fs::path& at, const std::string& user_id)>;
  const auto write = [](const fs::path& at, const std::string& text) {
    ASSERT_FALSE(support::WriteFileAtomically(at, text));
  };
  const auto sound_mark = [](const std::string& user_id) {
    return support::DumpJson(
        {{"userId", user_id}, {"confirmed", true}, {"request", {{"userId", user_id}}}});
  };
  const std::pair<const char*, Plant> kinds[] = {
      {"a link",
       [](const fs::path& at, auto&) { fs::create_symlink(at.parent_path() / "gameConfig", at); }},
      {"a pipe", [](const fs::path& at, auto&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a huge file",
       [&](const fs::path& at, auto&) {
         write(at, "");
         fs::resize_file(at, std::uintmax_t{2} << 30);
       }},
      {"a folder that is not empty",
       [&](const fs::path& at, auto&) {
         fs::create_directory(at);
         write(at / "inside", "x");
       }},
      {"a mark without its player",
       [&](const fs::path& at, auto&) { write(at, R"({"confirmed":true,"request":{}})"); }},
      // Only the superuser can hand a file to another.
      {"another user's mark", [&](const fs::path& at, const std::string& user_id) {
         write(at, sound_mark(user_id));
         ASSERT_EQ(chown(at.c_str(), 65534, 65534), 0);
       }}};
  for (const auto& [kind, plant] : kinds) {
    if (std::string_view(kind) == "another user's mark" && geteuid() != 0) continue;
    SCOPED_TRACE(kind);
    test::WebBackEnd back_end({.remote_config = "{}"});
    GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
    const std::string user_id = PlayALittle(app);
    app.Close();
    ASSERT_NO_FATAL_FAILURE(plant(app.DataFolder() / "deletion_owed", user_id));

    EXPECT_FALSE(BeginsAsAFirstStart(app, back_end, user_id));
    EXPECT_TRUE(back_end.Http().Requests("/v2/personal-data/delete").empty());
    EXPECT_TRUE(fs::exists(fs::symlink_status(app.DataFolder() / "deletion_owed.damaged-1")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(app.DataFolder() / "deletion_owed")));
    app.Close();
    EXPECT_FALSE(BeginsAsAFirstStart(app, back_end, user_id));
  }
}

TEST(Consent, AWriteThatWaitedPastTheWipeIsDropped) {
  test::WebBackEnd back_end({.remote_config = "{}"});
  GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
  PlayALittle(app);
  const auto late = app.DataFolder() / "late_record.json";
  {
    support::WriteHold hold;
    framework::WriteQueue::Instance().Hand(
        late, [late] { std::ignore = support::WriteFileAtomically(late, "{}"); });
    ASSERT_NO_FATAL_FAILURE(DeleteMyData(app));
  }
  EXPECT_FALSE(std::filesystem::exists(late));
  app.Close();
  EXPECT_THAT(FilesIn(app.DataFolder()), testing::IsSubsetOf(kAfterADeletion));
}

// A deletion whose answer is lost at a later start: killed while the server holds its answer.
void LoseTheAnswer(GameHarness& app, test::WebBackEnd& back_end) {
  back_end.SetDeletions(test::Deletions::DeleteAndHang);
  ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "LoadingIndicator"));
  ASSERT_TRUE(
      app.StepUntil([&] { return !back_end.Http().Requests("/v2/personal-data/delete").empty(); }));
  app.Kill();
  back_end.Http().ReleaseHanging();
  back_end.SetDeletions(test::Deletions::Answer);
}

// Only an answer that says that the deletion was not done turns it down. Any other may come after
// the server deleted: the deletion stays owed, nothing else goes out, and the next start asks
// again.
TEST(Consent, OnlyAnAnswerThatSaysNoTurnsTheDeletionDown) {
  test::LoopbackServer elsewhere;
  const auto moved = [&](int status) {
    return test::Reply{.status = status,
                       .headers = {{"Location", elsewhere.Url() + "/v2/personal-data/delete"}}};
  };
  const std::pair<test::Reply, bool> cases[] = {
      {{500}, false},       {{502}, false}, {{503}, false},      {{504}, false},
      {{429}, false},       {{408}, false}, {moved(307), false}, {moved(308), false},
      {{200, "{}"}, false}, {{400}, true},  {{401}, true},       {{404}, true},
      {{422}, true}};
  for (const auto& [reply, refusal] : cases) {
    SCOPED_TRACE(reply.status);
    test::WebBackEnd back_end({.remote_config = "{}"});
    GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
    const std::string user_id = PlayALittle(app);
    // The server deletes, whatever it answers first.
    std::atomic<bool> answered = false;
    back_end.Http().On("/v2/personal-data/delete", [&](const test::RecordedRequest&) {
      return answered.exchange(true) ? test::Reply{410} : reply;
    });
    back_end.Http().ClearRequests();

    ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "ErrorDialog/OkButton"));
    EXPECT_THAT(
        consent::TextOf(app, "ErrorDialog/Body"),
        testing::HasSubstr(refusal ? "turned down" : "ask them again every time it starts"));
    app.Click("ErrorDialog/OkButton");
    app.Wait(3);
    EXPECT_TRUE(elsewhere.Requests().empty());
    EXPECT_EQ(std::filesystem::exists(app.DataFolder() / "deletion_owed"), !refusal);
    if (refusal) continue;
    EXPECT_EQ(back_end.Http().Requests().back().path, "/v2/personal-data/delete");
    app.Close();
    EXPECT_TRUE(BeginsAsAFirstStart(app, back_end, user_id));
    EXPECT_EQ(AskedAgainFirst(back_end), 1u);
  }
}

// The previous version leaves an empty mark once the player has confirmed; its server may well
// have deleted.
TEST(Consent, ThePreviousVersionsEmptyMarkIsADeletionOwed) {
  test::WebBackEnd back_end({.remote_config = "{}"});
  GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
  const std::string user_id = PlayALittle(app);
  app.Close();
  ASSERT_FALSE(support::WriteFileAtomically(app.DataFolder() / "deletion_owed", ""));

  EXPECT_TRUE(BeginsAsAFirstStart(app, back_end, user_id));
  EXPECT_EQ(AskedAgainFirst(back_end), 1u);
  const auto deletions = back_end.Http().Requests("/v2/personal-data/delete");
  ASSERT_FALSE(deletions.empty());
  const auto sent = support::ParseJson(deletions.front().body);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->value("userId", ""), user_id);
  EXPECT_EQ(sent->value("tosStatus", false), true);
  EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "deletion_owed"));
}

// The mark holds what the server gave, such as the parent company's id, however long.
TEST(Consent, AMarkIsReadAgainWhateverItHolds) {
  test::WebBackEnd back_end({.remote_config = "{}"});
  GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
  const std::string user_id = PlayALittle(app);
  const std::string nxid(17000, 'n');
  GameServices::GetDB().SetString("compliance_nxid_value", nxid);
  ASSERT_NO_FATAL_FAILURE(LoseTheAnswer(app, back_end));

  EXPECT_TRUE(BeginsAsAFirstStart(app, back_end, user_id));
  EXPECT_EQ(AskedAgainFirst(back_end), 1u);
  const auto deletions = back_end.Http().Requests("/v2/personal-data/delete");
  ASSERT_FALSE(deletions.empty());
  const auto sent = support::ParseJson(deletions.front().body);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->value("nxid", ""), nxid);
}

// It may stand for a player whom the server has deleted, so nothing goes out until it reads.
TEST(Consent, AMarkThatCannotBeReadKeepsTheNetworkShut) {
  test::WebBackEnd back_end({.remote_config = "{}"});
  GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
  const std::string user_id = PlayALittle(app);
  ASSERT_NO_FATAL_FAILURE(LoseTheAnswer(app, back_end));

  back_end.Http().ClearRequests();
  {
    test::DiskCalls disk(app.DataFolder());
    disk.Fail("read deletion_owed", EIO);
    app.Launch();
    app.App().Start();
    ASSERT_TRUE(app.StepUntil([&] { return app.App().ServicesReady(); }));
    app.SettleNetwork();
    app.Wait(3);
    EXPECT_TRUE(back_end.Http().Requests().empty());
    EXPECT_TRUE(app.Log().Contains("The deletion mark is cannot be read"));
    app.Close();
  }
  EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "deletion_owed"));
  EXPECT_TRUE(BeginsAsAFirstStart(app, back_end, user_id));
  EXPECT_EQ(AskedAgainFirst(back_end), 1u);
}

// A decode that takes long, as a picture whose data goes on past its rows does, holds up nothing of
// the deletion, and a quit just after the YES leaves its mark.
TEST(Consent, TheDeletionWaitsBehindNoPicture) {
  for (const bool quit : {false, true}) {
    SCOPED_TRACE(quit);
    test::WebBackEnd back_end({.remote_config = "{}"});
    GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
    const std::string user_id = PlayALittle(app);
    std::atomic<bool> decoded = false;
    engine::Offstage::Run<int>(
        [&](const std::stop_token& stop) {
          while (!decoded && !stop.stop_requested()) std::this_thread::sleep_for(1ms);
          return 0;
        },
        [](int) {});
    if (!quit) {
      ASSERT_NO_FATAL_FAILURE(DeleteMyData(app));
      decoded = true;
      continue;
    }
    back_end.SetDeletions(test::Deletions::Hang);
    {
      test::DiskCalls disk(app.DataFolder(), 100ms);
      ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "LoadingIndicator"));
      app.Close();
    }
    decoded = true;
    back_end.Http().ReleaseHanging();
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "deletion_owed"));
    back_end.SetDeletions(test::Deletions::Answer);
    EXPECT_TRUE(BeginsAsAFirstStart(app, back_end, user_id));
  }
}

// The writer of a file that stays may be in the middle of its write.
TEST(Consent, TheWipeSparesTheTemporaryOfAFileThatStays) {
  test::WebBackEnd back_end({.remote_config = "{}"});
  GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
  PlayALittle(app);
  const auto temporary = app.DataFolder() / "device_ids.json.tmp";
  ASSERT_FALSE(support::WriteFileAtomically(temporary, "{"));
  ASSERT_NO_FATAL_FAILURE(DeleteMyData(app));
  EXPECT_TRUE(std::filesystem::exists(temporary));
}

// The wipe's writes and their syncs are the disk's business, not the frame's.
TEST(Consent, TheWipeHoldsUpNoFrameForTheDisk) {
  test::WebBackEnd back_end({.remote_config = "{}"});
  GameHarness app({.settings = test::WebBackEnd::SettingsFor(back_end.Http().Url())});
  PlayALittle(app);
  back_end.SetDeletions(test::Deletions::DeleteAndHang);
  test::DiskCalls disk(app.DataFolder(), 100ms);
  ASSERT_NO_FATAL_FAILURE(DeleteMyData(app, "LoadingIndicator"));
  ASSERT_TRUE(
      app.StepUntil([&] { return !back_end.Http().Requests("/v2/personal-data/delete").empty(); }));
  back_end.Http().ReleaseHanging();
  std::chrono::steady_clock::duration longest{};
  for (int frame = 0; frame < 600 && !app.Find("DeletedDataDialog/OkButton"); ++frame) {
    const auto began = std::chrono::steady_clock::now();
    app.Step();
    longest = std::max(longest, std::chrono::steady_clock::now() - began);
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(app.Find("DeletedDataDialog/OkButton"));
  EXPECT_LT(longest, 150ms);
}

}  // namespace
}  // namespace duovex::app
