/*
 * Kills the app at random frames during play and at fixed frames around game over, relaunches it,
 * and compares the progress found with what the player had. The seed drives both the game and the
 * moments of the kills, so that a failing case can be repeated.
 */
#include <algorithm>
#include <random>

#include "tests/app/faults/player.h"

namespace duovex::test {
namespace {

class Kills : public Player, public testing::WithParamInterface<int> {};

TEST_P(Kills, AtRandomMomentsLoseNothing) {
  std::mt19937 random(GetParam());
  Options().seed = GetParam();
  ASSERT_TRUE(Enter());
  Play(SavedGame({"#########", "########"}, {kDot, kDomino, kBigSquare}, 95));

  for (int kill = 0; kill < 25; ++kill) {
    SCOPED_TRACE(kill);
    for (int moves = 1 + random() % 2; moves > 0; --moves) {
      Wait(0.4);
      ASSERT_TRUE(CanPlay());
    }
    const Progress after_move = CurrentProgress();
    // About half of the rounds add no frame here; the others let up to 39 pass after the move.
    Step(random() % 2 ? 0 : random() % 40);
    // The piece is held but never released, so it is no move and after_move remains the
    // expectation.
    if (const auto move = FindMove(); move && random() % 2) {
      Press(PointOf(move->slot));
      MoveTo(HoldPoint(move->slot, move->x, move->y));
      Step(random() % 15);
    }
    Relaunch();

    Progress expected = after_move;
    const Progress found = CurrentProgress();
    // The move that empties the tray is saved before or after the next deal.
    auto data = expected.game.get<game::GameData>();
    if (data.current_pieces == game::Batch{}) data.current_pieces = Tray();
    expected.game = data;
    // The record catches up with the game in progress when that is resumed.
    expected.high_score = std::max<std::int64_t>(expected.high_score, data.starting_score);
    ASSERT_EQ(found, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Kills, testing::Range(1, 5));

using KillsAtGameOver = Player;

TEST_F(KillsAtGameOver, KeepTheRecordAndTheStars) {
  Enter();
  int score = 0;
  for (const int frames : {0, 1, 20, 60, 120, 240}) {
    SCOPED_TRACE(frames);
    score += 1000;
    const int stars = CurrentProgress().stars;
    // The dot earns one point: the first round goes from 999 to 1000, and each later one beats the
    // record before it.
    Play(SavedGame(Checkerboard(), {kDot, kSquare, kSquare}, score - 1));
    DropAt(0, 1, 0);
    Step(frames);
    Relaunch();
    Wait(4);
    EXPECT_EQ(CurrentProgress().high_score, score);
    EXPECT_EQ(CurrentProgress().stars, stars + 1);
    Relaunch();
  }
}

}  // namespace
}  // namespace duovex::test
