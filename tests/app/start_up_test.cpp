/*
 * Launches the game in a test harness and checks what start-up leaves behind when it goes well,
 * meets a broken service or damaged data, or is ended early. A test first shapes the surroundings,
 * such as the wiring, the stored values or files in the data folder, then starts the game and
 * reads the outcome from GameServices, the log and the disk. The shaping has to come first, since
 * start-up is what picks it up. GameServices, the preferences and the framework's context are
 * reached through static calls, so their state belongs to the process and not to one harness.
 */
#include <cerrno>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/service/ads_context.h"
#include "app/context_initializer.h"
#include "app/player_data.h"
#include "contracts/analytics/analytics_consts.h"
#include "contracts/online/iuser_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ichallenge.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/inotification.h"
#include "contracts/services/ipiece_trash.h"
#include "contracts/services/isettings.h"
#include "contracts/services/istar.h"
#include "contracts/services/itheme_service.h"
#include "engine/io/preferences.h"
#include "framework/context/context.h"
#include "framework/errors/kg_error.h"
#include "framework/infra/application_info.h"
#include "framework/util/util.h"
#include "platform/android/iandroid_runtime.h"
#include "social/facebook/facebook_service.h"
#include "support/files.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/disk_calls.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

namespace duovex::app {
namespace {

using namespace contracts;
using test::AppHarness;
using testing::IsEmpty;

TEST(StartUp, EveryServiceStartsAndIsGoneAfterQuit) {
  AppHarness app;
  // Building the harness alone registers no star service, so the one found after Start comes from
  // this start and not from something run earlier in the process.
  EXPECT_FALSE(GameServices::HasStarService());
  app.Start();
  EXPECT_TRUE(app.Find("PlayButton"));
  EXPECT_TRUE(GameServices::HasStarService());
  EXPECT_FALSE(app.Log().Contains("Unable to initialize service"));
  EXPECT_THAT(app.Log().Lines(engine::LogType::Exception), IsEmpty());
  // This getter throws for a service that is not registered instead of giving an empty result, and
  // a start without errors still leaves this one unregistered.
  EXPECT_THROW(GameServices::GetAttributionService(), framework::KGException);
  // As shipped no host is set, and each request says that it was not sent.
  EXPECT_TRUE(app.Log().Contains("No host is set, so nothing was sent"));
  EXPECT_FALSE(app.Log().Contains("Cannot resolve destination host"));

  // Quitting has to take the services down as well as stop the game, and the second look at the
  // exceptions covers what is logged on the way out.
  app.Engine().Quit();
  EXPECT_FALSE(GameServices::HasStarService());
  EXPECT_THAT(app.Log().Lines(engine::LogType::Exception), IsEmpty());
}

// OpenSSL that offers the game none of its algorithms: with its base provider alone, and with a
// file that includes one that is missing. The game says why it cannot run and ends.
TEST(StartUpDeathTest, AnOpenSslThatCannotServeIsNamedAndTheGameEnds) {
  // The threadsafe style runs the test binary afresh for the child, which goes through this test
  // again from the top to its own EXPECT_EXIT. OpenSSL loads its configuration once per process,
  // so a child merely forked from a process that had already used the library would not take up
  // the new file.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const test::TempFolder folder;
  const std::pair<std::string, std::string> configurations[] = {
      {"base_only.cnf",
       "openssl_conf = init\n[init]\nproviders = providers\n[providers]\nbase = base\n"
       "[base]\nactivate = 1\n"},
      {"missing_include.cnf", "openssl_conf = init\n[init]\nproviders = providers\n.include " +
                                  (folder.Path() / "missing.cnf").string() +
                                  "\n[providers]\ndefault = default\n[default]\nactivate = 1\n"}};
  for (const auto& [name, text] : configurations) {
    const std::filesystem::path file = folder.Path() / name;
    ASSERT_FALSE(support::WriteFileAtomically(file, text));
    const test::ScopedVariable openssl("OPENSSL_CONF", file);
    // A failed expectation inside the child would not reach the parent, so the child folds its
    // findings into one exit code, 0 for success. The harness sits in a block of its own because
    // std::exit does not destroy local objects, and it has to be torn down before the process
    // ends.
    EXPECT_EXIT(
        {
          bool told_and_ended = false;
          {
            AppHarness app;
            app.App().Start();
            app.Step(3);
            told_and_ended =
                app.Engine().HasQuit() && !GameServices::HasStarService() &&
                app.Log().Contains("Duovex cannot run: the OpenSSL library gives it no random") &&
                app.Log().Contains(file.string()) && app.Log().Contains("OPENSSL_CONF");
          }
          std::exit(told_and_ended ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << name;
  }
}

TEST(StartUp, TheFrameworkAsksThePhoneRuntimeOfTheStandIns) {
  // The answers all differ from one another, so a framework call that asked the wrong question
  // could not pass by chance.
  struct Phone : platform::IAndroidRuntime {
    Locale DefaultLocale() const override { return {"en", "US"}; }
    int PackageVersionCode() const override { return 77; }
    std::string RootDirectory() const override { return "/phone"; }
    std::string DataDirectory() const override { return "/phone/data"; }
    std::int64_t AvailableBytes(const std::string&) const override { return 5; }
  };
  AppHarness app;
  app.App().GetWiring().sdks.android_runtime = std::make_shared<Phone>();
  app.StartServices();
  EXPECT_EQ(framework::ApplicationInfo::BuildNumber(), 77);
  EXPECT_EQ(framework::Util::GetSystemRootDirectoryPath(), "/phone");
  EXPECT_EQ(framework::Util::GetSystemDataDirectoryPath(), "/phone/data");
  EXPECT_EQ(framework::Util::GetAvailableBytes("/"), 5);
}

// Start-up hands work on through delays of 0 and requests that fail at once, and the game's loop
// brings such a frame on at once. So from the frame that shows the splash, none should wait out
// 1/60 s until the first screen.
TEST(StartUp, WaitsOutNoFrameBetweenTheSplashAndTheFirstScreen) {
  AppHarness app({.draw_frames = true});
  app.GiveConsent();
  app.App().Start();
  int waited = 0;
  // The 600 frames are only a bound that keeps a stuck start from looping for ever. The loop
  // normally leaves at the first step after which the splash is gone.
  for (int frame = 0; frame < 600; ++frame) {
    app.Step();
    if (!app.Find("Splash")) break;
    // The condition adds 1 for a frame that comes after something was drawn and whose successor
    // the engine does not want at once. The step that removes the splash is not counted, as the
    // loop has been left by then.
    waited += app.Engine().FramesDrawn() > 0 && !app.Engine().ComesAtOnce();
  }
  EXPECT_TRUE(app.Find("PlayButton"));
  EXPECT_EQ(waited, 0);
}

TEST(StartUp, TheServicesStateSurvivesARestart) {
  AppHarness app;
  app.Start();
  // The id is not set by the test, so it is noted here to tell a kept user from one newly made by
  // the second run.
  const std::string user = GameServices::GetUserService().GetUserId();
  GameServices::GetSettings().SetSetting(SettingsType::SFX, false);
  GameServices::GetThemeService().SwitchTheme(Theme::NEON);
  // The score is beyond 32 bits: cut to that width anywhere between the service and the disk, it
  // would come back as 705,032,704.
  GameServices::GetHighScore().NewScore(5'000'000'000);
  GameServices::GetStarService().AddStar(12);
  GameServices::GetPieceTrashService().UseSpace(2);
  GameServices::GetNotification().SetEnabled(false);
  GameServices::GetChallenge().SetScore(7);

  app.Restart();
  EXPECT_EQ(GameServices::GetUserService().GetUserId(), user);
  EXPECT_FALSE(GameServices::GetSettings().GetSettingBool(SettingsType::SFX));
  EXPECT_EQ(GameServices::GetThemeService().GetCurrentTheme(), Theme::NEON);
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 5'000'000'000);
  EXPECT_EQ(GameServices::GetStarService().GetStarCount(), 12);
  EXPECT_EQ(GameServices::GetPieceTrashService().GetUsedSpace(), 2);
  EXPECT_FALSE(GameServices::GetNotification().IsEnabled());
  EXPECT_EQ(GameServices::GetChallenge().GetScore(), 7);
}

TEST(StartUp, GoesOnWithoutFacebook) {
  struct BrokenFacebook : social::FacebookService {
    using FacebookService::FacebookService;
    // The failure comes out of Start and not out of the constructor, so the service has been built
    // and handed over by the time it breaks.
    void Start() override { throw std::runtime_error("broken"); }
  };
  AppHarness app;
  Wiring& wiring = app.App().GetWiring();
  // The replacement has to be in place before Start, which is when the factory is used. The
  // factory holds the wiring by reference, which is sound because the wiring belongs to the
  // harness and lives as long as it does.
  wiring.Replace<IFacebookService>(
      [&] { return std::make_shared<BrokenFacebook>(wiring.sdks.facebook); });
  app.Start();
  EXPECT_TRUE(app.Find("PlayButton"));
  EXPECT_TRUE(app.Log().Contains("Going on without the Facebook service"));
}

// Start-up has two stages here: analytics is already up while the consent dialogs wait, but the
// services as a whole are not ready. A quit in between must take down what exists without tripping
// over what does not.
TEST(StartUp, AQuitDuringTheConsentDialogsStillEndsTheCoreServices) {
  AppHarness app;
  app.StartUnasked();
  // Without this check the test could pass on a start that had not reached the dialogs or had
  // already gone past them.
  ASSERT_TRUE(GameServices::HasAnalytics() && !app.App().ServicesReady());
  app.Engine().Quit();
  EXPECT_FALSE(GameServices::HasAnalytics());
  EXPECT_THAT(app.Log().Lines(engine::LogType::Exception), IsEmpty());
}

// The damage is spread over three places that are read separately: the player's store, the
// preferences and a file in the data folder. The text opens an object and never closes it, so it
// is no valid JSON. The intact high score of 120 shows that a bad neighbour does not cause the
// whole store to be dropped.
TEST(StartUp, DamagedDataCostsNothingElse) {
  AppHarness app;
  app.Store([](auto& store) {
    store.SetBool("is_old_data_migrated", true);
    store.SetLong("highscore", 120);
    for (const char* key : {"savegame_Savegame", "FirstInstallDate", "_theme_pDate_DAY",
                            "sttg/abservice/config", "sttg/abservice/abconfig"})
      store.SetString(key, "{damaged");
  });
  engine::Preferences::SetString("ApplicationKillAt", "{damaged");
  ASSERT_FALSE(support::WriteFileAtomically(app.DataFolder() / "gameConfig", "{damaged"));

  app.Start();
  EXPECT_TRUE(app.Find("PlayButton"));
  EXPECT_FALSE(app.Log().Contains("Unable to initialize service"));
  EXPECT_FALSE(GameServices::GetGameSettings().HasSavedGame());
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 120);
}

// A first run and a restart produce the preference and the configuration file that the wipe has to
// remove. The mark is then written by hand, and the wipe is settled after a new launch, as for a
// player whose game ended before the deletion was done.
TEST(StartUp, AnOwedWipeTakesTheGameConfigurationAlong) {
  AppHarness app;
  app.Start();
  app.Restart();
  // Both must exist beforehand, or their absence at the end would prove nothing.
  ASSERT_TRUE(engine::Preferences::HasKey("ApplicationKillAt"));
  ASSERT_TRUE(std::filesystem::exists(app.DataFolder() / "gameConfig"));
  const std::string user_id = GameServices::GetUserService().GetUserId();
  ASSERT_FALSE(support::WriteFileAtomically(
      app.DataFolder() / "deletion_owed",
      support::DumpJson(
          {{"userId", user_id}, {"confirmed", true}, {"request", {{"userId", user_id}}}})));
  app.Kill();
  app.Launch();
  bool settled = false;
  // Completion is told through the callback, so the test steps frames until the flag is set. The
  // flag is captured by reference and has to outlive the settling.
  SettleOwedDeletion(*app.App().GetWiring().sdks.notifications, [&] { settled = true; });
  ASSERT_TRUE(app.StepUntil([&] { return settled; }));
  EXPECT_FALSE(engine::Preferences::HasKey("ApplicationKillAt"));
  EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "gameConfig"));
  EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "deletion_owed"));
}

// The wipe's write of the preferences goes on on the writer's thread, and the mark goes only once
// the file on the disk holds none of the player's values.
TEST(StartUp, AnOwedWipeWritesThePreferencesOffTheFrameBeforeTheMarkGoes) {
  for (const bool rename_fails : {false, true}) {
    SCOPED_TRACE(rename_fails);
    AppHarness app;
    app.Start();
    app.Restart();
    const std::string user_id = GameServices::GetUserService().GetUserId();
    const auto mark = app.DataFolder() / "deletion_owed";
    ASSERT_FALSE(support::WriteFileAtomically(
        mark, support::DumpJson(
                  {{"userId", user_id}, {"confirmed", true}, {"request", {{"userId", user_id}}}})));
    app.Kill();
    app.Launch();
    const auto preferences = app.DataFolder() / engine::Preferences::kFileName;
    // A missing file reads as empty text here, so this also fails when the preferences were never
    // written.
    ASSERT_THAT(support::ReadFile(preferences).value_or(""),
                testing::HasSubstr("ApplicationKillAt"));

    // Held in an optional so that the watch on the disk can be ended before the files are
    // examined.
    std::optional<test::DiskCalls> disk(std::in_place, app.DataFolder());
    // The preferences are written to a temporary file that is then renamed over the real one.
    // Refusing the rename leaves the old file, with the player's values, in place.
    if (rename_fails) disk->Fail("rename preferences.json.tmp preferences.json", EROFS);
    bool settled = false;
    SettleOwedDeletion(*app.App().GetWiring().sdks.notifications, [&] { settled = true; });
    ASSERT_TRUE(app.StepUntil([&] { return settled; }));
    // No sync may happen on the test's own thread, which is the one that steps the frames.
    EXPECT_EQ(disk->OwnThreadSyncs(), 0);
    disk.reset();
    // The mark and the old values go or stay together. With the rename refused both remain, so the
    // wipe is still owed at a later start; otherwise both are gone.
    EXPECT_EQ(std::filesystem::exists(mark), rename_fails);
    EXPECT_EQ(
        support::ReadFile(preferences).value_or("").find("ApplicationKillAt") != std::string::npos,
        rename_fails);
  }
}

TEST(StartUpTable, TakesKeysFromTheSettingsAndIsWrittenOnlyOnce) {
  AppHarness app({.settings = {{"secrets.consent", "from-the-file"}}});
  ContextInitializer::Initialize();
  engine::Settings::Current().Set("secrets.consent", "changed");
  // The setting has changed by now, yet the second call leaves the table as the first one filled
  // it, so the value from the start is still found below.
  ContextInitializer::Initialize();

  const auto& context = framework::Context::GetInstance();
  EXPECT_EQ(context.GetData("GDPRClientService", "HashSecretCode").As<std::string>(),
            "from-the-file");
  // The entry is present but holds null, which ContainsData tells apart from a key that was never
  // entered.
  EXPECT_TRUE(context.ContainsData("AnalyticsService", "AppsFlyerAppId"));
  EXPECT_TRUE(context.GetData("AnalyticsService", "AppsFlyerAppId").IsNull());
  EXPECT_EQ(
      context.GetData("AdsContext", "adSlots").As<ads::service::AdsContext::AdSlotList>().size(),
      3u);
  for (const auto& [event, token] :
       context.GetData("AnalyticsService", "AdjustCustomEventTokenMap").As<EventTokenMap>()) {
    EXPECT_EQ(token.size(), 6u) << event;
  }
}

TEST(StartUpTable, NoKeyOrSecretIsEverLogged) {
  AppHarness app(
      {.settings = {{"secrets.consent", "consent-secret"}, {"secrets.risk", "risk-secret"}}});
  auto& root = *framework::Logger::Factory::Create("KelvraGames").Parent();
  // The root logger is opened to all levels, so that secrets in the most detailed messages would
  // be caught too.
  root.SetLevel(framework::LogLevel::All);
  app.Start();
  app.Wait(2);
  // The logger comes from a static factory and outlives this test, so its level is taken back for
  // the tests that follow.
  root.SetLevel(std::nullopt);

  // A detailed line has to be there, or the checks below would pass simply because little was
  // logged.
  ASSERT_TRUE(app.Log().Contains("Loading Tier 4"));
  for (const char* key :
       {"secrets.consent", "secrets.risk", "ads.applovinSdkKey", "appsFlyer.devKey",
        "adjust.appToken", "crashReporter.apiKey", "files.encryptionKey"}) {
    // The check looks for the setting's value, while a failure names only the key.
    EXPECT_FALSE(app.Log().Contains(engine::Setting(key))) << key;
  }
}

}  // namespace
}  // namespace duovex::app
