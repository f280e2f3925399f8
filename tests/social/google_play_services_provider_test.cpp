#include "social/google_play_services_provider.h"

#include <gmock/gmock.h>

#include "platform/play_games/desktop_play_games.h"
#include "tests/support/fakes/fake_high_score.h"
#include "tests/support/service_fixture.h"

namespace duovex::social {
namespace {

class GooglePlayServicesProviderTest : public test::ServiceFixture {
 protected:
  GooglePlayServicesProvider& Start(bool accepts_sign_in = true, std::int64_t local_best = 0) {
    play_games = std::make_shared<platform::DesktopPlayGames>(
        std::vector<platform::DesktopPlayGames::Achievement>());
    play_games->accepts_sign_in = accepts_sign_in;
    high_score = &Boot<contracts::IHighScore, test::FakeHighScore>();
    high_score->high_score = local_best;
    auto& provider = Boot<contracts::IGameService, GooglePlayServicesProvider>(play_games, ids);
    harness.Step(3);
    return provider;
  }

  const GPGSIds ids = GPGSIds::FromSettings();
  std::shared_ptr<platform::DesktopPlayGames> play_games;
  test::FakeHighScore* high_score = nullptr;
};

TEST_F(GooglePlayServicesProviderTest, AScoreUnlocksEveryAchievementItReaches) {
  GooglePlayServicesProvider& provider = Start();
  for (const auto& [score, unlocked] : {std::pair(799, 0u), {800, 1u}, {5000, 3u}, {100000, 7u}}) {
    provider.postScore(score);
    EXPECT_EQ(play_games->Unlocked().size(), unlocked) << score;
    EXPECT_EQ(play_games->BestScore(ids.leaderboard), score);
  }
}

TEST_F(GooglePlayServicesProviderTest, SigningInLevelsTheLeaderboardAndTheHighScore) {
  Start(true, 900);
  KillAndRestart();
  Start(true, 100);
  EXPECT_EQ(high_score->high_score, 900);
  EXPECT_THAT(play_games->Unlocked(), testing::ElementsAre(ids.achievements[0].id));
}

TEST_F(GooglePlayServicesProviderTest, AfterARefusalOnlyTheLeaderboardButtonSignsIn) {
  Start(false);
  KillAndRestart();
  GooglePlayServicesProvider& provider = Start();
  provider.postScore(900);
  provider.PostProgress(900);
  EXPECT_EQ(play_games->BestScore(ids.leaderboard), 0);
  EXPECT_THAT(play_games->Unlocked(), testing::IsEmpty());

  provider.showLeaderboard();
  harness.Step(3);
  EXPECT_TRUE(play_games->IsAuthenticated());
  EXPECT_FALSE(harness.Find("LeaderboardCard"));
  provider.showLeaderboard();
  EXPECT_TRUE(harness.Find("LeaderboardCard"));
}

TEST_F(GooglePlayServicesProviderTest, SigningInAtStartOutlastsAFailureButNotASignOut) {
  Start();
  KillAndRestart();
  Start(false);
  KillAndRestart();
  GooglePlayServicesProvider& provider = Start();
  EXPECT_TRUE(play_games->IsAuthenticated());

  provider.signOut();
  KillAndRestart();
  Start();
  EXPECT_FALSE(play_games->IsAuthenticated());
}

}  // namespace
}  // namespace duovex::social
