/*
 * Boots the progress providers against a store that the test can fill, inspect and damage, and
 * checks what they report and what they leave stored. A test drives a provider through its
 * interface and compares the values its listeners heard. KillAndRestart ends that run, so the
 * provider must be booted again and the new reference used, and what it reports then comes from
 * the store. The piece set parser and the screen stack are tested without the fixture.
 */
#include <climits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/game/validation.h"
#include "framework/file/dictionary_file.h"
#include "services/config/game_config_provider.h"
#include "services/progress/challenge_provider.h"
#include "services/progress/game_setting_provider.h"
#include "services/progress/hs_provider.h"
#include "services/progress/piece_set.h"
#include "services/progress/piece_trash_provider.h"
#include "services/progress/star_provider.h"
#include "services/screen_stack/game_screen_data_provider.h"
#include "support/text.h"
#include "tests/support/fakes/fake_game_service.h"
#include "tests/support/service_fixture.h"

namespace duovex::services {
namespace {

using namespace contracts;
using testing::ElementsAre;
using testing::Pair;

class ProgressTest : public test::ServiceFixture {
 protected:
  IGameSetting& BootSaves() { return Boot<IGameSetting, GameSettingProvider>(); }

  // The step is written to gameConfig before either provider boots, so it is in place whenever the
  // config is first read.
  IStar& BootStars(int score_per_star = 100) {
    framework::DictionaryFile("gameConfig").SetInt("IngameScorePerStar", score_per_star, true);
    Boot<IGameConfig, GameConfigProvider>();
    return Boot<IStar, StarProvider>();
  }
};

TEST_F(ProgressTest, ThePieceSetHoldsEveryFamilyInEveryOrientation) {
  const GameData fresh = BootSaves().GetDefaultGameData();
  EXPECT_NO_THROW(Validate(fresh));

  std::map<Type, std::pair<int, int>> families;  // Orientations, and blocks in each.
  std::set<Shape> shapes;
  for (const PieceData& entry : fresh.pieces) {
    std::map<Type, int> cells;
    for (const auto& row : entry.piece) {
      for (const Type cell : row) ++cells[cell];
    }
    cells.erase(Type::Empty);
    // One type must remain once the empty cells are dropped. ASSERT stops the test here because
    // begin() below is invalid for an all-empty piece.
    ASSERT_EQ(cells.size(), 1u);
    auto& family = families[cells.begin()->first];
    // A new family starts at {0, 0}. Each orientation adds one to the first number and puts its
    // block count in the second, so ShortCorner ends at {4, 3}.
    family = {family.first + 1, cells.begin()->second};
    EXPECT_TRUE(shapes.insert(entry.piece).second);
    EXPECT_GT(entry.weight, 0);
  }
  // Squares look the same however they are turned, bars have two orientations and corners four,
  // which makes 19 pieces in all.
  const decltype(families) expected = {
      {Type::Piece_1x1, {1, 1}},       {Type::Piece_2x1, {2, 2}},
      {Type::Piece_3x1, {2, 3}},       {Type::Piece_4x1, {2, 4}},
      {Type::Piece_5x1, {2, 5}},       {Type::Piece_2x2, {1, 4}},
      {Type::Piece_3x3, {1, 9}},       {Type::Piece_ShortCorner, {4, 3}},
      {Type::Piece_LongCorner, {4, 5}}};
  EXPECT_EQ(families, expected);
}

TEST(PieceSet, IsReadRowByRowAndRefusesMalformedPieces) {
  const auto with = [](const std::string& cells) {
    return R"({"PieceDatas":[{"Piece":")" + cells + R"(","Weight":3}]})";
  };
  // The seventh number lands in row 1, column 1, so a row is five cells wide. A list shorter than
  // the grid is accepted, but the 26 cells below are one too many.
  EXPECT_EQ(ParsePieceSet(with("0,0,0,0,0, 0,8"))[0].piece[1][1], Type::Piece_1x1);
  for (const std::string& text :
       {with("0,x"), with(support::Join(std::vector<std::string>(26, "0"), ",")),
        std::string("{}")}) {
    EXPECT_THROW(ParsePieceSet(text), framework::FormatException) << text;
  }
}

TEST_F(ProgressTest, ASavedGameSurvivesAKillUntilItIsCleared) {
  auto& saves = BootSaves();
  EXPECT_FALSE(saves.HasSavedGame());
  GameData game = saves.GetSavedGameData();
  game.initial_blocks = {{Type::Piece_2x2, 3, 9}};
  game.current_pieces = Batch{std::nullopt, game.pieces[0].piece, std::nullopt};
  game.starting_score = 77;
  saves.SaveGame(game, true);

  KillAndRestart();
  auto& reloaded = BootSaves();
  store.Remove("useSavedGame");  // The record alone is enough.
  EXPECT_TRUE(reloaded.HasSavedGame());
  EXPECT_EQ(reloaded.GetSavedGameData(), game);
  reloaded.ClearSave();
  EXPECT_FALSE(reloaded.HasSavedGame());
  EXPECT_FALSE(store.HasKey("savegame_Savegame"));
}

TEST_F(ProgressTest, ADamagedSaveIsLoggedAndCleared) {
  auto& saves = BootSaves();
  saves.SaveGame(saves.GetDefaultGameData(), true);
  const std::string good = store.GetString("savegame_Savegame");
  const auto with_block = [&](const std::string& block) {
    return support::ReplaceAll(good, R"("InitialBlocks":[])", R"("InitialBlocks":[)" + block + "]");
  };

  for (const std::string& text :
       {good.substr(0, 50), std::string("null"), std::string(),
        with_block(R"({"Type":1,"X":10,"Y":0})"), with_block(R"({"Type":12,"X":0,"Y":0})"),
        support::ReplaceAll(good, R"("CurrentPieces":null)", R"("CurrentPieces":[null])")}) {
    // The previous round left the save cleared, so flag and record are both set again. The log is
    // emptied so that the one problem counted below belongs to this text.
    store.SetBool("useSavedGame", true);
    store.SetString("savegame_Savegame", text);
    harness.Log().Clear();
    // Reading is what finds the damage: it returns the default game and clears the save, so
    // HasSavedGame is asked only afterwards.
    EXPECT_EQ(saves.GetSavedGameData(), saves.GetDefaultGameData());
    EXPECT_FALSE(saves.HasSavedGame()) << text;
    EXPECT_EQ(harness.Log().Problems().size(), 1u);
  }
}

TEST_F(ProgressTest, OnlyANewBestIsStoredPostedAndAnnounced) {
  store.SetLong("highscore", 100);
  auto& best = Boot<IHighScore, HSProvider>();
  const auto& platform = Boot<IGameService, test::FakeGameService>();
  std::vector<std::int64_t> heard;
  const auto listener = best.AddListener([&](std::int64_t score) { heard.push_back(score); });
  // Only a score above the stored 100 counts: 99 and 100 are ignored, the first 101 is new and the
  // second merely equals it.
  for (const int score : {99, 100, 101, 101}) best.NewScore(score);
  EXPECT_THAT(heard, ElementsAre(101));
  EXPECT_THAT(platform.scores, ElementsAre(101));

  KillAndRestart();
  EXPECT_EQ((Boot<IHighScore, HSProvider>().GetHighScore()), 101);
}

TEST_F(ProgressTest, AStarIsEarnedForEachMultipleOfTheStepThatTheScorePasses) {
  // The stars expected are to / step minus from / step in whole numbers, so 90 to 420 gives 4 - 0.
  // A falling score earns none, nor does a step of 0 or below: with -5 the plain formula would
  // give 0 - (-100), a hundred stars for losing points.
  const struct {
    int step, from, to, stars;
  } kCases[] = {{100, 250, 310, 1}, {100, 250, 290, 0}, {100, 90, 420, 4}, {100, 199, 200, 1},
                {100, 300, 0, 0},   {7, 0, 21, 3},      {0, 0, 500, 0},    {-5, 500, 0, 0}};
  for (const auto& c : kCases) {
    Restart();
    auto& stars = BootStars(c.step);
    stars.SetStarCount(0);
    EXPECT_EQ(stars.AddStarWithScore(c.from, c.to), c.stars > 0);
    EXPECT_EQ(stars.GetStarCount(), c.stars) << c.step << ": " << c.from << " to " << c.to;
  }
}

TEST_F(ProgressTest, TheStarCountersFollowEarningsOnly) {
  auto& stars = BootStars();
  std::vector<int> heard;
  const auto listener = stars.AddListener([&](int count) { heard.push_back(count); });
  // The count runs 0 + 15 - 20 and may go below zero. The session's earnings count only what was
  // added and stay at 15.
  stars.AddStar(15);
  stars.RemoveStar(20);
  EXPECT_THAT(heard, ElementsAre(15, -5));
  EXPECT_EQ(stars.GetStarEarnPerSession(), 15);

  stars.ResetStarCountPerGame();
  EXPECT_EQ(stars.GetStarCountPerGame(), 0);
  // The reset leaves the stored per-game value alone, so loading brings the 15 back.
  stars.LoadStarEarnPerGame();
  EXPECT_EQ(stars.GetStarCountPerGame(), 15);

  KillAndRestart();
  auto& reloaded = BootStars();
  EXPECT_EQ(reloaded.GetStarCount(), -5);
  EXPECT_EQ(reloaded.GetStarEarnPerSession(), 0);
  // The per-game count must end at INT_MAX and not wrap to a negative number.
  reloaded.AddStar(INT_MAX);
  EXPECT_EQ(reloaded.GetStarCountPerGame(), INT_MAX);
}

TEST_F(ProgressTest, TheTrashHoldsThreeAndRemembersItsState) {
  auto& trash = Boot<IPieceTrash, PieceTrashProvider>();
  std::vector<std::pair<int, int>> heard;
  const auto listener =
      trash.AddListener([&](int max, int used) { heard.emplace_back(max, used); });
  // Use is capped at three spaces: 5 on an empty trash gives 3, and one more on a full trash stays
  // at 3. Listeners hear (max, used) for each call, even when nothing changed.
  trash.UseSpace(1);
  trash.GiveFullSpace();
  trash.UseSpace(5);
  trash.UseSpace(1);
  EXPECT_THAT(heard, ElementsAre(Pair(3, 1), Pair(3, 0), Pair(3, 3), Pair(3, 3)));
  EXPECT_TRUE(trash.IsVideoAvailable());
  trash.UseVideo();

  KillAndRestart();
  auto& reloaded = Boot<IPieceTrash, PieceTrashProvider>();
  EXPECT_FALSE(reloaded.HasFreeSpace());
  EXPECT_FALSE(reloaded.IsVideoAvailable());
  reloaded.SetVideoAvailable();
  EXPECT_TRUE(reloaded.IsVideoAvailable());
}

TEST_F(ProgressTest, TheChallengeKeepsItsBestAndGreetsEachListenerWithIt) {
  store.SetInt("UserChallengeScore", 5);
  auto& challenge = Boot<IChallenge, ChallengeProvider>();
  std::string heard;
  const auto first =
      challenge.AddScoreListener([&](int score) { heard += "a" + std::to_string(score); }, &heard);
  const auto second =
      challenge.AddScoreListener([&](int score) { heard += "b" + std::to_string(score); });
  challenge.RemoveScoreListener(&heard);
  challenge.SetScore(5);
  challenge.SetScore(6);
  // Adding b repeats the score to a as well, hence a5 and then a5b5. Once a is removed by its key,
  // setting 5 again is silent and 6 reaches b alone.
  EXPECT_EQ(heard, "a5a5b5b6");
  EXPECT_EQ(store.GetInt("UserChallengeScore"), 6);
  EXPECT_THROW(challenge.RemoveScoreListener(&heard), framework::Exception);
}

TEST(ScreenStack, PopsOnlyTheScreenOnTop) {
  test::LogCapture log;
  GameScreenDataProvider screens;
  EXPECT_FALSE(screens.PopIf("main_screen"));
  EXPECT_EQ(screens.Pop(), std::nullopt);

  screens.Push("game_screen");
  screens.Set("main_screen");
  // Set replaced game_screen, so no earlier screen is left. With true, the current screen is given
  // in place of a missing previous one.
  EXPECT_EQ(screens.GetPreviousScreenName(false), std::nullopt);
  EXPECT_EQ(screens.GetPreviousScreenName(true), "main_screen");
  screens.Push("game_over_popup");
  EXPECT_TRUE(log.Contains("Last Stack: main_screen, game_over_popup"));
  EXPECT_EQ(screens.GetPreviousScreenName(false), "main_screen");
  EXPECT_FALSE(screens.PopIf("main_screen"));
  EXPECT_TRUE(screens.PopIf("game_over_popup"));
  EXPECT_EQ(screens.GetCurrentScreenName(), "main_screen");
}

}  // namespace
}  // namespace duovex::services
