#include "social/google_play_services_provider.h"

#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/settings.h"
#include "platform/play_games/desktop_play_games.h"
#include "support/files.h"
#include "tests/support/disk_calls.h"
#include "tests/support/eventually.h"
#include "tests/support/fakes/fake_high_score.h"
#include "tests/support/service_fixture.h"

namespace duovex::social {
namespace {

using testing::ElementsAre;
using Flags = std::pair<std::optional<bool>, std::optional<bool>>;

// The stand-in, counting sign-in attempts and writing down each report: "score 900" or the
// achievement's id.
class RecordingPlayGames : public platform::DesktopPlayGames {
 public:
  RecordingPlayGames() : DesktopPlayGames({}) {}

  void Authenticate(OnResult done) override {
    // Counted before the base decides the outcome, so a refused or offline attempt counts too.
    ++attempts;
    DesktopPlayGames::Authenticate(std::move(done));
  }
  void ReportScore(std::int64_t score, const std::string& leaderboard_id, OnResult done) override {
    // Noted before it is forwarded, so the list shows the order of the provider's calls, whatever
    // becomes of them.
    reports.push_back("score " + std::to_string(score));
    DesktopPlayGames::ReportScore(score, leaderboard_id, std::move(done));
  }
  void ReportProgress(const std::string& achievement_id, double progress, OnResult done) override {
    // The progress value is not noted, so a partial report would look the same as a full one.
    reports.push_back(achievement_id);
    DesktopPlayGames::ReportProgress(achievement_id, progress, std::move(done));
  }

  int attempts = 0;
  std::vector<std::string> reports;
};

class GooglePlayServicesProviderTest : public test::ServiceFixture {
 protected:
  GooglePlayServicesProvider& Start(std::int64_t local_best = 0) {
    play_games = std::make_shared<RecordingPlayGames>();
    high_score = &Boot<contracts::IHighScore, test::FakeHighScore>();
    // Must be in place before the provider boots, as signing in compares it with the leaderboard.
    high_score->high_score = local_best;
    auto& provider = Boot<contracts::IGameService, GooglePlayServicesProvider>(play_games, ids);
    // Gives the sign-in its frames, so that a test can look at the outcome as soon as Start
    // returns.
    harness.Step(3);
    return provider;
  }

  // Until the next restart.
  static void Set(const std::string& key, const std::string& value) {
    engine::Settings::Current().Set(key, value);
  }

  // The first attempt still to come, and signed in, as a kill would leave them.
  Flags StoredFlags() const {
    // A key that was never flushed gives nullopt, which differs from a stored false.
    const auto read = [&](const char* key) -> std::optional<bool> {
      const auto* value = store.flushed.Find(key);
      return value ? std::optional(std::get<bool>(*value)) : std::nullopt;
    };
    return {read(GooglePlayServicesProvider::kInitialAuthKey),
            read(GooglePlayServicesProvider::kSignedInKey)};
  }

  // The provider gets these same ids, so expectations can compare against them directly.
  const GPGSIds ids = GPGSIds::FromSettings();
  std::shared_ptr<RecordingPlayGames> play_games;
  // Not owned here; each Start points it at that run's fake.
  test::FakeHighScore* high_score = nullptr;
};

TEST_F(GooglePlayServicesProviderTest, AScoreUnlocksEveryAchievementItReachesBeforeItIsPosted) {
  GooglePlayServicesProvider& provider = Start();
  // The element type is deduced from the first pair, so that one is spelled out. The scores rise,
  // so the best score is also the one just posted.
  for (const auto& [score, unlocked] : {std::pair(799, 0u), {800, 1u}, {5000, 3u}, {100000, 7u}}) {
    provider.postScore(score);
    EXPECT_EQ(play_games->Unlocked().size(), unlocked) << score;
    EXPECT_EQ(play_games->BestScore(ids.leaderboard), score);
  }
  play_games->reports.clear();
  // Everything is unlocked by now, yet 5000 reports the three achievements it reaches again, with
  // the score last.
  provider.postScore(5000);
  EXPECT_THAT(play_games->reports, ElementsAre(ids.achievements[0].id, ids.achievements[1].id,
                                               ids.achievements[2].id, "score 5000"));
}

// The stand-in's file is written on its writer's thread, once for all the reports of a frame, so a
// score that unlocks every achievement does not hold the frame up.
TEST_F(GooglePlayServicesProviderTest, AFramesReportsBecomeOneWriteThatTheFrameDoesNotWaitFor) {
  using namespace std::chrono_literals;
  GooglePlayServicesProvider& provider = Start();
  const std::filesystem::path file = harness.DataFolder() / platform::DesktopPlayGames::kFileName;
  // The delay equals the bound checked below, so a frame that waited for one slowed sync would
  // exceed it.
  const test::DiskCalls disk(harness.DataFolder(), 100ms);
  const auto began = std::chrono::steady_clock::now();
  provider.postScore(100000);
  harness.Step(2);
  EXPECT_LT(std::chrono::steady_clock::now() - began, 100ms);
  EXPECT_TRUE(test::Eventually(
      [&] { return support::ReadFile(file).value_or("").find("100000") != std::string::npos; }));
  // The new text can be read once the rename is done, but the folder's sync comes after that, so
  // the third call needs a wait of its own.
  EXPECT_TRUE(test::Eventually([&] { return disk.Calls().size() >= 3; }));
  EXPECT_THAT(disk.Calls(),
              ElementsAre("sync game_service.json.tmp",
                          "rename game_service.json.tmp game_service.json", "sync ."));
}

TEST_F(GooglePlayServicesProviderTest, SigningInLevelsTheLeaderboardAndTheHighScore) {
  Start(900);
  // The scores reach the disk on the writer's thread, after the frame.
  harness.Step();
  ASSERT_TRUE(test::Eventually([&] {
    return support::ReadFile(harness.DataFolder() / platform::DesktopPlayGames::kFileName)
               .value_or("")
               .find("900") != std::string::npos;
  }));
  KillAndRestart();
  // The local best is now below the 900 on the leaderboard, so this start has to raise it.
  Start(100);
  EXPECT_EQ(high_score->high_score, 900);
  // 900 passes the first threshold, 800, and no other.
  EXPECT_THAT(play_games->Unlocked(), ElementsAre(ids.achievements[0].id));
}

TEST_F(GooglePlayServicesProviderTest, AFailedFirstSignInIsNotTriedAgainAtTheNextStart) {
  for (const auto& [key, value] :
       {std::pair("playGames.signIn", "fail"), {"device.network", "offline"}}) {
    SCOPED_TRACE(key);
    // Cleared before the restart so that each round begins as a first start. The flags left by the
    // first round would otherwise stop the second from trying at all.
    store.flushed.clear();
    KillAndRestart();
    Set(key, value);
    Start(900);
    EXPECT_EQ(play_games->attempts, 1);
    EXPECT_FALSE(play_games->IsAuthenticated());
    EXPECT_EQ(StoredFlags(), Flags(false, false));

    // The restart also drops the failing setting, so a sign-in would succeed now; only the stored
    // flags hold it back.
    KillAndRestart();
    Start(900);
    EXPECT_EQ(play_games->attempts, 0);
    EXPECT_THAT(play_games->reports, testing::IsEmpty());
  }
}

TEST_F(GooglePlayServicesProviderTest, AfterARefusalOnlyTheLeaderboardButtonSignsIn) {
  Set("playGames.signIn", "fail");
  Start();
  KillAndRestart();
  GooglePlayServicesProvider& provider = Start();
  provider.postScore(900);
  provider.PostProgress(900);
  EXPECT_EQ(play_games->BestScore(ids.leaderboard), 0);
  EXPECT_THAT(play_games->Unlocked(), testing::IsEmpty());

  provider.showLeaderboard();
  harness.Step(3);
  EXPECT_TRUE(play_games->IsAuthenticated());
  EXPECT_EQ(StoredFlags(), Flags(false, true));
  // The press that signs in does not open the card as well; that takes another press.
  EXPECT_FALSE(harness.Find("LeaderboardCard"));
  provider.showLeaderboard();
  EXPECT_TRUE(harness.Find("LeaderboardCard"));
}

TEST_F(GooglePlayServicesProviderTest, SigningInAtStartOutlastsAFailureButNotASignOut) {
  Start();
  EXPECT_EQ(StoredFlags(), Flags(false, true));
  KillAndRestart();
  Set("device.network", "offline");
  Start();
  // The flag records that the player wants to be signed in, not that the last attempt worked, so
  // the next start tries again.
  EXPECT_EQ(StoredFlags(), Flags(false, true));
  KillAndRestart();
  GooglePlayServicesProvider& provider = Start();
  EXPECT_TRUE(play_games->IsAuthenticated());

  provider.signOut();
  // No frame is stepped in between, so signOut itself has to flush the flag.
  EXPECT_EQ(StoredFlags(), Flags(false, false));
  KillAndRestart();
  Start();
  EXPECT_FALSE(play_games->IsAuthenticated());
}

}  // namespace
}  // namespace duovex::social
