#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <vector>

#include "engine/core/device.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/preference_file.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "support/files.h"
#include "support/held_folders.h"
#include "tests/support/disk_calls.h"
#include "tests/support/engine_harness.h"
#include "tests/support/hostile_json.h"

namespace duovex::engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

struct PreferencesTest : testing::Test {
  test::EngineHarness app;
  std::filesystem::path file = app.DataFolder() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
  Preferences::SetInt("int", -3);
  Preferences::SetFloat("float", 2);
  Preferences::SetString("text", "é\n\"");
  app.Restart();
  EXPECT_EQ(Preferences::GetInt("int"), -3);
  EXPECT_EQ(Preferences::GetFloat("float"), 2);
  EXPECT_EQ(Preferences::GetInt("float", 9), 9);
  EXPECT_EQ(Preferences::GetString("text"), "é\n\"");
  EXPECT_EQ(Preferences::KindOf("int"), Preferences::Kind::Int);
  EXPECT_EQ(Preferences::KindOf("float"), Preferences::Kind::Float);
  EXPECT_EQ(Preferences::KindOf("text"), Preferences::Kind::Text);
  EXPECT_EQ(Preferences::KindOf("missing"), std::nullopt);
}

// The values are kept by a hash in memory; the file lists them by name, so that a change moves one
// line and a diff of two files reads.
TEST_F(PreferencesTest, TheFileListsTheValuesByName) {
  for (const char* name : {"b", "a2", "c", "a10", "B"}) Preferences::SetInt(name, 1);
  ASSERT_TRUE(Preferences::Write());
  const std::string text = support::ReadFile(file).value();
  std::vector<std::size_t> at;
  for (const char* name : {"\"B\"", "\"a10\"", "\"a2\"", "\"b\"", "\"c\""})
    at.push_back(text.find(name));
  EXPECT_TRUE(std::ranges::is_sorted(at) && at.front() != std::string::npos) << text;
  app.Restart();
  EXPECT_EQ(Preferences::GetInt("a10"), 1);
}

TEST_F(PreferencesTest, ASaveIsWrittenAtTheFramesEndAndAPauseAtOnce) {
  Preferences::SetInt("saved", 1);
  Preferences::Save();
  EXPECT_FALSE(exists(file));
  app.Step();
  Preferences::SetInt("paused", 1);
  app.Minimize();
  Preferences::SetInt("lost", 1);
  app.Kill();
  app.Launch();
  EXPECT_TRUE(Preferences::HasKey("saved") && Preferences::HasKey("paused"));
  EXPECT_FALSE(Preferences::HasKey("lost"));
}

TEST_F(PreferencesTest, AFrameDoesNotWaitForItsSaveButAPauseDoes) {
  const test::DiskCalls disk(app.DataFolder(), 200ms);
  Preferences::SetInt("saved", 1);
  Preferences::Save();
  const auto began = steady_clock::now();
  app.Step();
  EXPECT_LT(steady_clock::now() - began, 200ms);
  app.Minimize();
  EXPECT_GE(steady_clock::now() - began, 400ms) << "a sync of the file and one of its folder";
  EXPECT_THAT(support::ReadFile(file), testing::Optional(testing::HasSubstr(R"("saved": 1)")));
}

TEST_F(PreferencesTest, NothingIsWrittenThatTheFileHoldsAlready) {
  Preferences::SetInt("score", 1);
  app.Restart();
  const test::DiskCalls disk(app.DataFolder());
  Preferences::SetInt("score", 2);
  Preferences::SetInt("score", 1);
  Preferences::Save();
  app.Step();
  app.Restart();
  EXPECT_THAT(disk.Calls(), testing::IsEmpty());
  Preferences::SetInt("score", 2);
  app.Close();
  EXPECT_THAT(disk.Calls(),
              testing::ElementsAre("sync preferences.json.tmp",
                                   "rename preferences.json.tmp preferences.json", "sync ."));
}

TEST_F(PreferencesTest, ASealSaysWhetherItsWriteSucceeded) {
  create_directory(support::TemporaryPathOf(file));
  Preferences::SetInt("erased", 1);
  EXPECT_FALSE(Preferences::Seal());
  app.Restart();
  EXPECT_FALSE(Preferences::HasKey("erased"));

  remove(support::TemporaryPathOf(file));
  Preferences::SetInt("erased", 1);
  EXPECT_TRUE(Preferences::Seal());
  Preferences::SetInt("late", 1);
  app.Restart();
  EXPECT_TRUE(Preferences::HasKey("erased"));
  EXPECT_FALSE(Preferences::HasKey("late"));
}

TEST_F(PreferencesTest, EachUnreadableFileIsSetAside) {
  for (const char* damaged : {R"({"a": 1, "b)", "[1]"}) {
    app.Close();
    ASSERT_FALSE(support::WriteFileAtomically(file, damaged));
    app.Launch();
    Preferences::SetInt("fresh", 1);
  }
  EXPECT_EQ(support::ReadFile(file.string() + ".damaged-1"), R"({"a": 1, "b)");
  EXPECT_EQ(support::ReadFile(file.string() + ".damaged-2"), "[1]");
  EXPECT_EQ(app.Log().Count("unreadable"), 2);
}

// A member that the parser cannot read, between two that it can.
class PreferencesWithOneBadMember : public PreferencesTest,
                                    public testing::WithParamInterface<std::string> {};

TEST_P(PreferencesWithOneBadMember, CostsOnlyThatMember) {
  const std::string text = R"({"before": 1, "junk": )" + GetParam() + R"(, "after": "kept"})";
  app.Close();
  ASSERT_FALSE(support::WriteFileAtomically(file, text));
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("before"), 1);
  EXPECT_EQ(Preferences::GetString("after"), "kept");
  EXPECT_FALSE(Preferences::HasKey("junk"));
  EXPECT_EQ(app.Log().Count("The preference junk cannot be read"), 1);
  EXPECT_EQ(support::ReadFile(file.string() + ".damaged-1"), text);

  app.Restart();
  EXPECT_EQ(Preferences::GetString("after"), "kept");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-2"))
      << "the clean file was written";
}

TEST_F(PreferencesTest, TheSameDamageAtEveryStartKeepsOnlyTheNewestCopies) {
  for (int start = 1; start <= 5; ++start) {
    app.Close();
    ASSERT_FALSE(support::WriteFileAtomically(
        file, R"({"start": )" + std::to_string(start) + R"(, "junk": 1e999999})"));
    app.Launch();
  }
  const auto copy = [&](int number) {
    return file.string() + ".damaged-" + std::to_string(number);
  };
  EXPECT_FALSE(std::filesystem::exists(copy(1)) || std::filesystem::exists(copy(2)));
  EXPECT_THAT(support::ReadFile(copy(5)), testing::Optional(testing::HasSubstr("5")));
  EXPECT_TRUE(std::filesystem::exists(copy(3)) && std::filesystem::exists(copy(4)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferencesWithOneBadMember,
                         testing::Values(R"("\udc00")", "\"\xff\xfe\"", "1e999999",
                                         std::string(100'000, '7'), "1e300", "-1e300", "2147483648",
                                         "-2147483649", "18446744073709551615", "[1]",
                                         R"({"a": 1})", "true", "null",
                                         // A name given twice counts by its last value.
                                         R"(1, "junk": [{"before": 2}])"));

TEST_F(PreferencesTest, WithTheLastCopyNumberTakenTheOldestCopyGivesWay) {
  const std::string last = file.string() + ".damaged-18446744073709551615";
  for (const std::string damaged : {"[1]", R"({"kept": 1, "junk": 1e999999})"}) {
    app.Close();
    ASSERT_FALSE(support::WriteFileAtomically(last, "an older copy"));
    ASSERT_FALSE(support::WriteFileAtomically(file, damaged));
    app.Launch();
    Preferences::SetInt("fresh", 1);
    app.Restart();
    EXPECT_EQ(Preferences::GetInt("fresh"), 1) << damaged;
    EXPECT_EQ(support::ReadFile(last), damaged);
  }
  EXPECT_EQ(app.Log().Count("not written"), 0);
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsLeftAsItIsAndNotWritten) {
  Preferences::SetInt("score", 1);
  app.Restart();
  {
    test::DiskCalls disk(app.DataFolder());
    disk.Fail("read preferences.json", EIO);
    app.Restart();
    EXPECT_FALSE(Preferences::HasKey("score"));
    Preferences::SetInt("score", 2);
    EXPECT_FALSE(Preferences::Seal());
    app.Close();
    EXPECT_THAT(disk.Calls(), testing::IsEmpty());
  }
  EXPECT_EQ(app.Log().Count("cannot be read; it is left as it is"), 1);
  app.Launch();
  EXPECT_EQ(Preferences::GetInt("score"), 1);
}

TEST_F(PreferencesTest, AFileThatIsNoPlainFileOrTooLargeIsSetAsideUnread) {
  const auto refused = std::vector<std::function<void()>>{
      [&] { create_symlink("/dev/zero", file); },
      [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
      [&] { ASSERT_EQ(truncate(file.c_str(), 1LL << 30), 0); },
  };
  int kept = 0;
  for (const auto& plant : refused) {
    app.Close();
    remove(file);
    if (kept == 2) {
      ASSERT_FALSE(support::AppendToFile(file, ""));
    }
    plant();
    const auto began = steady_clock::now();
    app.Launch();
    EXPECT_LT(steady_clock::now() - began, 2s);
    Preferences::SetInt("fresh", 1);
    const auto spare = file.string() + ".damaged-" + std::to_string(++kept);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(spare))) << spare;
  }
  EXPECT_EQ(app.Log().Count("unreadable"), 3);
  app.Restart();
  EXPECT_EQ(Preferences::GetInt("fresh"), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  Preferences::SetInt("score", 1);
  app.Restart();
  // Permissions do not stop root, but a folder in the temporary file's place does.
  create_directory(support::TemporaryPathOf(file));
  Preferences::SetInt("score", 2);
  app.Restart();
  EXPECT_EQ(Preferences::GetInt("score"), 1);
  EXPECT_EQ(app.Log().Count("Could not write"), 1);
}

TEST(DataFolder, ASecondInstanceIsRefused) {
  const test::TempFolder folder;
  support::HeldFolders folders;
  const DataFolderLock first(folders, folder.Path());
  EXPECT_THAT([&] { DataFolderLock second(folders, folder.Path()); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another instance")));
}

// Half the rounds write as a pause does, and half as frames do, which do not wait.
TEST(PreferenceFile, AKillFindsAllOfAFramesChangesOrNone) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "preferences.json";
  for (int round = 0; round < 12; ++round) {
    const pid_t writer = fork();
    if (writer == 0) {
      PreferenceFile preferences(path);
      for (int i = 0; i < 100'000; ++i) {
        preferences.Set("count", i);
        preferences.Set("padding", std::string(20'000 + i, 'x'));
        if (round % 2 == 0) {
          preferences.Write();
        } else {
          preferences.RequestWrite();
          preferences.WriteIfRequested();
        }
      }
      _exit(0);
    }
    while (!exists(path)) usleep(500);
    usleep(4000 + 1700 * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    PreferenceFile survivor(path);
    ASSERT_TRUE(survivor.Find("count"));
    EXPECT_EQ(std::get<std::string>(*survivor.Find("padding")).size(),
              20'000u + std::get<int>(*survivor.Find("count")));
  }
}

// One file of 8,000 values against eight of 1,000: the text of a file costs what its values do.
TEST(PreferenceFile, IsWrittenInTimeLinearInItsValues) {
  const test::TempFolder folder;
  const auto keys = test::SharedPrefixKeys(8'000, 48);
  int files = 0;
  const auto write = [&](std::size_t from, std::size_t count) {
    PreferenceFile preferences(folder.Path() / std::to_string(++files));
    for (std::size_t i = from; i < from + count; ++i) preferences.Set(keys[i], int(i));
    ASSERT_TRUE(preferences.WriteNow());
  };
  const double ratio = test::CostRatio([&] { write(0, keys.size()); },
                                       [&] {
                                         for (std::size_t part = 0; part < 8; ++part)
                                           write(part * 1'000, 1'000);
                                       });
  EXPECT_LT(ratio, 3);
}

TEST(Settings, OverrideKeyByKeyAndNameAMalformedFileWithoutQuotingIt) {
  const test::TempFolder folder;
  const auto path = folder.Path() / "settings.json";
  Settings settings;
  settings.Set("hosts.time", "kept");
  ASSERT_FALSE(
      support::WriteFileAtomically(path, R"({"hosts": {"crm": "http://a"}, "debug.on": true})"));
  settings.Merge(path);
  EXPECT_EQ(settings.GetString("hosts.time") + settings.GetString("hosts.crm"), "kepthttp://a");
  EXPECT_TRUE(settings.GetBool("debug.on"));

  ASSERT_FALSE(support::WriteFileAtomically(path, R"({"secrets": {"crm": "hunter2)"));
  EXPECT_THAT([&] { settings.Merge(path); },
              testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                  testing::HasSubstr(path), testing::Not(testing::HasSubstr("hunter2")))));
}

TEST(Resources, StayInsideTheAssetsFolder) {
  const test::EngineHarness app;
  EXPECT_TRUE(Resources::Exists("icons/star.svg"));
  EXPECT_FALSE(Resources::Read("icons/../../README.md"));
  EXPECT_FALSE(Resources::Read("/etc/passwd"));
}

TEST(Device, LocalesTakeOneForm) {
  EXPECT_EQ(NormalizeLocale("de_DE.UTF-8"), "de_DE");
  EXPECT_EQ(NormalizeLocale("fr_FR@euro"), "fr_FR");
  EXPECT_EQ(NormalizeLocale("C.UTF-8"), "en_US");
}

}  // namespace
}  // namespace duovex::engine
