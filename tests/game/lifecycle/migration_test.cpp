/*
 * Checks that a game and settings in the old format are read correctly, and taken over once on
 * opening. The parser tests feed text straight to ParseOldSavedGame, which gives a whole game or
 * nothing; the migration tests put old preferences in place, open the app and look at the new
 * services.
 */
#include "contracts/services/ihigh_score.h"
#include "contracts/services/isettings.h"
#include "contracts/services/itheme_service.h"
#include "engine/io/preferences.h"
#include "game/lifecycle/old_saved_game.h"
#include "support/text.h"
#include "tests/game/game_fixture.h"

namespace duovex::test {
namespace {

using engine::Preferences;
using game::ParseOldSavedGame;
using game::Type;

// Builds the old board field: 100 entries joined by commas, empty where there is no block.
std::string OldBoard(const std::map<int, std::string>& cells = {}) {
  std::vector<std::string> entries(100);
  for (const auto& [index, color] : cells) entries[index] = color;
  return support::Join(entries, ",");
}

TEST(OldSavedGame, TheBoardRunsDownTheColumnsAndColoursGoByTheirRed) {
  const std::pair<const char*, Type> colors[] = {
      {"COLOR0", Type::Piece_5x1}, {"COLOR8", Type::Piece_LongCorner},
      {"COLOR9", Type::Piece_1x1}, {"5c0000ff", Type::Piece_LongCorner},
      {"FFC63E", Type::Piece_2x1}, {"FFFFFF", Type::Piece_1x1},
      {"12ABCD", Type::Piece_1x1},
  };
  for (const auto& [color, type] : colors) {
    // Index 37 is column 3, row 7, since the index is ten times the column plus the row.
    EXPECT_THAT(ParseOldSavedGame("0|" + OldBoard({{37, color}})).value().initial_blocks,
                ElementsAre(game::InitialBlock{type, 3, 7}))
        << color;
  }
}

// The first five digits are the bottom row, so 110001 is two blocks with one above the left of
// them. The last number picks the slot: 0 gives slot 0 and 4.5 gives slot 2.
TEST(OldSavedGame, PatternsRunFromTheBottomRowAndPositionsChooseTheSlot) {
  const auto data = ParseOldSavedGame("12|" + OldBoard() +
                                      "|1,0000000000000000000011111&COLOR0:1:4.5"
                                      "|110001&COLOR4:7:0");
  EXPECT_EQ(data.value().current_pieces,
            (game::Batch{ShapeOf({"", "", "", "#", "##"}, Type::Piece_ShortCorner), kNone,
                         ShapeOf({"#####"}, Type::Piece_5x1)}));
}

// A board with no piece fields is valid, but a trailing bar adds an empty piece and is refused. So
// are a pattern without blocks and one of 26 digits, more than five rows of five hold.
TEST(OldSavedGame, AnyBrokenFieldLosesTheWholeGame) {
  const std::string start = "5|" + OldBoard() + "|";
  for (const std::string& text :
       {std::string(" "), std::string("5"), std::string("5|,,"), "x|" + OldBoard(),
        "5|" + OldBoard({{0, "5C"}}), "5|" + OldBoard({{0, "nothex"}}), start, start + "1:0:0",
        start + "1&COLOR0:-1:0", start + "1&COLOR0:0:left", start + "000&COLOR0:0:0",
        start + std::string(26, '1') + "&COLOR0:0:0"}) {
    EXPECT_EQ(ParseOldSavedGame(text), std::nullopt) << text;
  }
}

using MigrationTest = GameFixture;

TEST_F(MigrationTest, TakesOverTheOldGameAndSettingsOnce) {
  Preferences::SetInt("bestScore", 900);
  Preferences::SetInt("selectedTheme", 1);
  Preferences::SetInt("sndEnabled", 0);
  Preferences::SetInt("promoVersion", 4);
  Preferences::SetString("saved.game", "77|" + OldBoard({{10, "COLOR2"}}) + "|11&COLOR3:0:2");
  Open();

  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 900);
  EXPECT_EQ(GameServices::GetThemeService().GetCurrentTheme(), contracts::Theme::NIGHT);
  EXPECT_FALSE(GameServices::GetSettings().GetSettingBool(contracts::SettingsType::SFX));
  EXPECT_EQ(Db().GetInt("PromoVersion"), 4);
  for (const char* key : {"bestScore", "selectedTheme", "promoVersion", "saved.game"}) {
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
  }

  // An old key that turns up after the migration must not be read again, so the best score stays
  // at 900.
  Preferences::SetInt("bestScore", 5000);
  DropAt(1, 2, 0);
  KillAndOpen();
  // Index 10 is column 1, row 0, and the old piece of two, dropped from slot 1, adds columns 2 and
  // 3. Its two cells bring the score from 77 to 79.
  EXPECT_THAT(BoardRows(), ElementsAre(".###"));
  EXPECT_EQ(Board().Score(), 79);
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 900);
}

TEST_F(MigrationTest, ABrokenOldGameDoesNotStopTheRest) {
  Preferences::SetInt("bestScore", 900);
  Preferences::SetString("saved.game", "77|broken");
  Open();
  EXPECT_TRUE(Find("PlayButton"));
  // The unreadable game is removed too, so it is not tried again at the next start.
  EXPECT_FALSE(Preferences::HasKey("saved.game"));
  EXPECT_EQ(GameServices::GetHighScore().GetHighScore(), 900);
}

}  // namespace
}  // namespace duovex::test
