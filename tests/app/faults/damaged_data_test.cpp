#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contracts/services/itheme_service.h"
#include "engine/ui/text.h"
#include "support/files.h"
#include "tests/app/faults/player.h"
#include "tests/support/disk_calls.h"
#include "tests/support/other_account.h"

namespace duovex::test {
namespace {

namespace fs = std::filesystem;
using contracts::GameServices;
using support::JsonValue;

constexpr char kPreferences[] = "preferences.json";

// The data folder of somebody who was killed in the middle of a game.
class UsedFolder : public Player {
 protected:
  void SetUp() override {
    Enter();
    GameServices::GetHighScore().NewScore(700);
    GameServices::GetStarService().AddStar(40);
    GameServices::GetThemeService().SwitchTheme(contracts::Theme::NIGHT);
    Play(SavedGame({"###"}, {kDot, kDomino, kSquare}, 95));
    Close();
    Launch();
    Enter();
    ASSERT_TRUE(CanPlay());
    saved = CurrentProgress();
    Kill();
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
      if (entry.is_regular_file()) files[entry.path()] = support::ReadFile(entry.path()).value();
    }
  }

  void RestoreFolder() {
    Kill();
    for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry);
    for (const auto& [path, content] : files) Write(path, content);
  }

  static void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    fs::remove(path);
    ASSERT_FALSE(support::AppendToFile(path, content));
  }

  void ExpectPlayableToTheEnd() {
    EXPECT_TRUE(CanPlay());
    game::Game::GetInstance()->EndGame(/*back=*/false, /*game_over=*/true, /*did_restart=*/false);
    Step(2);
    Close();
    ExpectNoExceptions();
  }

  Progress saved;
  std::map<fs::path, std::string> files;
};

class DamagedFile : public UsedFolder, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedFile, CostsOnlyItself) {
  const std::string& damage = GetParam();
  for (const auto& [path, content] : files) {
    SCOPED_TRACE(path);
    RestoreFolder();
    fs::remove(path);
    if (damage == "cut") Write(path, content.substr(0, content.size() / 2));
    if (damage == "garbage") Write(path, std::string(50'000, '[') + "\xff\xfe");
    if (damage == "folder") fs::create_directory(path);
    Launch();
    Enter();
    if (path.filename() != kPreferences) {
      EXPECT_EQ(CurrentProgress(), saved);
    } else if (damage != "missing") {
      EXPECT_TRUE(Log().Contains("is unreadable; it is kept as"));
    }
    ExpectPlayableToTheEnd();
  }
}

INSTANTIATE_TEST_SUITE_P(Every, DamagedFile, testing::Values("missing", "cut", "garbage", "folder"),
                         [](const auto& test) { return test.param; });

// While it lives, no file can grow.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit none{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit limit_{};
};

TEST_F(UsedFolder, AFullDiskKeepsTheOldSaveAndSavingResumesWithRoom) {
  // The kill waits for the saves under way, so it comes while the disk is still full.
  const auto play_while_full = [this](bool then_kill) {
    const FullDisk full;
    Launch();
    Enter();
    const bool playable = CurrentProgress() == saved && CanPlay();
    if (then_kill) Kill();
    return playable;
  };
  ASSERT_TRUE(play_while_full(true));
  EXPECT_EQ(Log().Count("Could not write " + (DataFolder() / kPreferences).string()), 1);

  ASSERT_TRUE(play_while_full(false));
  ASSERT_TRUE(CanPlay());
  const int score = Board().GetGameData().starting_score;
  Relaunch();
  EXPECT_EQ(Board().GetGameData().starting_score, score);
}

// A disk that fills during play, or a mount turned read-only: every write of the player's files
// fails from then on, until room is made.
class SavingStops : public UsedFolder,
                    public testing::WithParamInterface<std::pair<int, std::string>> {
 protected:
  std::string Toast() {
    const engine::Object* message = Find("Toast/Message");
    return message ? message->GetInChildren<engine::Text>()->text : "";
  }
  // Waits out a note on screen, then says whether a new one came within `seconds` of the change.
  bool ToldAfter(const std::function<void()>& change, double seconds) {
    StepUntil([this] { return !Find("Toast"); });
    change();
    return StepUntil([this] { return Find("Toast"); }, seconds);
  }
};

TEST_P(SavingStops, IsToldOnceAndAgainWhenSavingWorks) {
  const auto& [error, reason] = GetParam();
  RestoreFolder();
  Launch();
  Enter();
  ASSERT_TRUE(CanPlay());
  StepUntil([this] { return !Find("Toast"); });
  {
    DiskCalls disk(DataFolder());
    disk.CutAfter(0, error);
    GameServices::GetHighScore().NewScore(900);
    ASSERT_TRUE(StepUntil([this] { return Find("Toast"); }));
    EXPECT_EQ(Toast(), "Your progress cannot be saved: " + reason + ". The game keeps trying.");
    EXPECT_FALSE(ToldAfter([] { GameServices::GetStarService().AddStar(5); }, 2));
    disk.Heal();
    // Each store that failed tries again at its next save: the scores' at the next score.
    EXPECT_TRUE(ToldAfter(
        [] {
          GameServices::GetThemeService().SwitchTheme(contracts::Theme::NEON);
          GameServices::GetHighScore().NewScore(950);
        },
        10));
    EXPECT_EQ(Toast(), "Your progress is saved again.");
  }
  const Progress now = CurrentProgress();
  Relaunch();
  EXPECT_EQ(CurrentProgress(), now);
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 950);
  EXPECT_EQ(GameServices::GetThemeService().GetCurrentTheme(), contracts::Theme::NEON);
}

// Room made before the quit saves what failed, with no change after it.
TEST_F(UsedFolder, RoomMadeBeforeTheQuitSavesWhatFailed) {
  RestoreFolder();
  Launch();
  Enter();
  ASSERT_TRUE(CanPlay());
  {
    DiskCalls disk(DataFolder());
    disk.CutAfter(0, ENOSPC);
    GameServices::GetHighScore().NewScore(900);
    GameServices::GetThemeService().SwitchTheme(contracts::Theme::NEON);
    ASSERT_TRUE(StepUntil([this] { return Find("Toast"); }));
    disk.Heal();
    Close();
  }
  EXPECT_THAT(support::ReadFile(DataFolder() / "game_service.json"),
              testing::Optional(testing::HasSubstr("900")));
  Launch();
  Enter();
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 900);
  EXPECT_EQ(GameServices::GetThemeService().GetCurrentTheme(), contracts::Theme::NEON);
}

INSTANTIATE_TEST_SUITE_P(Faults, SavingStops,
                         testing::Values(std::pair{ENOSPC, "the disk is full"},
                                         std::pair{EROFS, "the disk is read-only"}),
                         [](const auto& test) {
                           return test.param.first == ENOSPC ? "full" : "readOnly";
                         });

// Another account may plant a file in a shared folder, and a mount may be read-only: a game that
// started then would save nothing.
TEST_F(Player, DoesNotStartWithoutAFolderToSaveIn) {
  for (const char* fault : {"a file", "read-only"}) {
    SCOPED_TRACE(fault);
    Close();
    fs::remove_all(DataFolder());
    if (fault == std::string("a file")) {
      ASSERT_FALSE(support::AppendToFile(DataFolder(), "in the way"));
    } else {
      fs::create_directory(DataFolder());
      fs::permissions(DataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    "The data folder " + DataFolder().string() + " cannot be used: it is " +
                    (fault == std::string("a file") ? "not a folder" : "read-only"))));
  }
  fs::remove_all(DataFolder());
  Launch();
}

// As a run under sudo leaves it: whether or not the player may read it, the file is set aside, and
// saving goes on in a new one.
TEST_F(UsedFolder, AnotherAccountsSavedGameIsSetAsideAndThePlayerTold) {
  if (!CanPlayOtherAccounts()) GTEST_SKIP() << "Giving files away takes root.";
  RestoreFolder();
  ASSERT_TRUE(GiveAway(DataFolder() / kPreferences));
  Launch();
  Enter();
  ASSERT_TRUE(Find("Toast/Message"));
  EXPECT_EQ(Get("Toast/Message").GetInChildren<engine::Text>()->text,
            "It could not be read, and is kept as preferences.json.damaged-1 in the data folder.");
  EXPECT_TRUE(Log().Contains("preferences.json belongs to another user"));
  EXPECT_FALSE(Log().Contains("unreadable"));
  EXPECT_TRUE(CanPlay());
  Close();
  struct stat status {};
  ASSERT_EQ(lstat((DataFolder() / kPreferences).c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, geteuid());
}

// The value to store in place of a sound one; null to remove it.
JsonValue Damaged(const JsonValue& value, const std::string& damage) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  if (damage == "missing") return nullptr;
  if (damage == "cut") return value.is_string() ? JsonValue(text.substr(0, text.size() / 2)) : "";
  if (damage == "garbage") return value.is_string() ? JsonValue("{0}%s\x01[\"") : JsonValue(-7);
  if (damage == "retyped") return value.is_string() ? JsonValue(3) : JsonValue(1e30);

  using Int = std::numeric_limits<int>;
  using Long = std::numeric_limits<std::int64_t>;
  const bool high = damage == "highest";
  if (!value.is_string()) return high ? Int::max() : Int::min();
  const auto type = text.find("#T#");
  return std::to_string(high ? Long::max() : Long::min()) +
         (type == text.npos ? "" : text.substr(type));
}

// The keys to damage together. Those that progress rests on go alone; the many others share a few
// rounds, since each round is a whole start of the app.
std::vector<std::vector<std::string>> RoundsOf(const JsonValue& preferences) {
  constexpr int kShared = 3;
  std::vector<std::vector<std::string>> rounds(kShared);
  int count = 0;
  for (const auto& [key, value] : preferences.items()) {
    const bool alone = key.starts_with("database_") || key.starts_with("data_policy") ||
                       key == "savegame_Savegame" || key == "useSavedGame" || key == "highscore" ||
                       key == "star_count";
    (alone ? rounds.emplace_back() : rounds[count++ % kShared]).push_back(key);
  }
  return rounds;
}

class DamagedValue : public UsedFolder, public testing::WithParamInterface<std::string> {};

TEST_P(DamagedValue, LeavesTheGamePlayableAndUnlessAnIndexCostsOnlyItself) {
  const fs::path path = DataFolder() / kPreferences;
  const JsonValue sound = JsonValue::parse(files.at(path));
  for (const auto& keys : RoundsOf(sound)) {
    SCOPED_TRACE(testing::PrintToString(keys));
    JsonValue tree = sound;
    for (const std::string& key : keys) {
      tree[key] = Damaged(sound[key], GetParam());
      if (tree[key].is_null()) tree.erase(key);
    }
    const std::string& key = keys.front();
    RestoreFolder();
    Write(path, tree.dump());
    Launch();
    const bool asked = Enter();
    ASSERT_TRUE(App().ServicesReady());

    const Progress found = CurrentProgress();
    Progress expected = saved;
    if (key == "savegame_Savegame" || key == "useSavedGame") expected.game = found.game;
    if (key == "highscore") expected.high_score = found.high_score;
    if (key == "star_count") expected.stars = found.stars;
    if (key == consent::key::kGdprStatus.name) expected.ad_consent = found.ad_consent;
    // The store loads only the keys that its indexes list, so a damaged index does cost others.
    if (!key.starts_with("database_")) {
      EXPECT_EQ(found, expected);
      EXPECT_TRUE(!asked || key.starts_with("data_policy"));
    }
    ExpectPlayableToTheEnd();
  }
}

INSTANTIATE_TEST_SUITE_P(Every, DamagedValue,
                         testing::Values("missing", "cut", "garbage", "retyped", "highest",
                                         "lowest"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace duovex::test
