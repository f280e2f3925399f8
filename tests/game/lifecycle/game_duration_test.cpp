/*
 * Checks with a hand-moved clock that play time leaves out pauses and the time after a kill.
 */
#include "game/lifecycle/game_duration_manager.h"

#include "tests/support/service_fixture.h"

namespace duovex::test {
namespace {

using GameDurationTest = ServiceFixture;

TEST_F(GameDurationTest, CountsPlayButNotPauses) {
  game::GameDurationManager clock;
  clock.BeginGameDuration(/*is_new_game=*/true);
  harness.Clock().Advance(10);
  clock.PauseGameDuration();
  harness.Clock().Advance(60);
  clock.PauseGameDuration();
  clock.ContinueGameDuration();
  harness.Clock().Advance(5);
  // The total holds the 10 s up to the pause, not the 5 s still running. Completing adds those and
  // resets, so a second completion gives 0.
  EXPECT_EQ(clock.GetTotalGameDuration(), 10'000);
  EXPECT_EQ(clock.CompleteGameDuration(), 15'000);
  EXPECT_EQ(clock.CompleteGameDuration(), 0);
  EXPECT_EQ(clock.GetTotalGameDuration(), 0);
}

TEST_F(GameDurationTest, AfterAKillCountsUpToTheLastActivityOnce) {
  game::GameDurationManager killed;
  killed.BeginGameDuration(/*is_new_game=*/true);
  harness.Clock().Advance(7);
  killed.SaveLastActivity();
  store.PersistData();
  harness.Clock().Advance(100);
  KillAndRestart();

  game::GameDurationManager resumed;
  resumed.BeginGameDuration(/*is_new_game=*/false);
  harness.Clock().Advance(3);
  resumed.SaveLastActivity();
  // Neither the 100 s after the last activity nor, on this second begin in the same run, the 7 s
  // again or the 3 s since are added.
  game::GameDurationManager().BeginGameDuration(/*is_new_game=*/false);
  EXPECT_EQ(resumed.GetTotalGameDuration(), 7'000);
}

}  // namespace
}  // namespace duovex::test
