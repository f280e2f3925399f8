/*
 * Pins down the JSON form of GameData and the way shapes turn. The round trip compares the text
 * character by character and then reads it back. The damage test changes one value at a time in a
 * good record and accepts an exception from either the reading or the validation.
 */
#include <gtest/gtest.h>

#include "contracts/game/game_data_json.h"
#include "contracts/game/validation.h"
#include "game/records/shapes.h"
#include "support/json.h"
#include "tests/support/app/game_records.h"

namespace duovex::test {
namespace {

using game::GameData;
using support::JsonValue;

TEST(GameDataJson, HasAFixedFormThatReadsBack) {
  GameData data{{{game::Type::Piece_3x1, 2, 7}}, {{kDot, 3}}, std::nullopt, 41, true};
  const std::string dot = "[[8,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]]";
  const auto form = [&](const std::string& tray) {
    return R"({"InitialBlocks":[{"Type":9,"X":2,"Y":7}],"Pieces":[{"Piece":)" + dot +
           R"(,"Weight":3}],"CurrentPieces":)" + tray +
           R"(,"StartingScore":41,"UsedRvContinue":true})";
  };
  // No batch at all and a batch of three empty slots are different states, so they are written
  // differently, as null and as [null,null,null].
  const std::pair<std::optional<game::Batch>, std::string> trays[] = {
      {std::nullopt, "null"},
      {game::Batch(), "[null,null,null]"},
      {game::Batch{std::nullopt, kDot, std::nullopt}, "[null," + dot + ",null]"},
  };
  for (const auto& [tray, text] : trays) {
    data.current_pieces = tray;
    EXPECT_EQ(JsonValue(data).dump(), form(text));
    EXPECT_EQ(JsonValue::parse(form(text)).get<GameData>(), data);
  }
}

TEST(GameDataJson, DamageIsFoundByReadingOrValidating) {
  const JsonValue good = SavedGame({"##"}, {kDot, std::nullopt, std::nullopt});
  EXPECT_NO_THROW(contracts::Validate(good.get<GameData>()));
  // The good record has blocks at (0, 0) and (1, 0), so an X of 1 for the first puts two blocks on
  // one cell. 4294967296 is 2 to the 32nd: cut down to 32 bits it would become 0, a valid column,
  // so it has to be refused before it is narrowed.
  const std::pair<const char*, JsonValue> damage[] = {
      {"/InitialBlocks", nullptr},
      {"/InitialBlocks/0/X", 10},
      {"/InitialBlocks/0/Y", -1},
      {"/InitialBlocks/0/X", 1},
      {"/InitialBlocks/0/X", 4294967296},
      {"/InitialBlocks/0/Type", 0},
      {"/InitialBlocks/0/Type", 10},
      {"/Pieces", JsonValue::array()},
      {"/Pieces/0/Weight", 0},
      {"/Pieces/0/Weight", -1},
      {"/Pieces/0/Piece/4", {0, 0}},
      {"/CurrentPieces", {nullptr, nullptr}},
      {"/CurrentPieces/0/0/0", 0},
      {"/CurrentPieces/0/0/1", 77},
      {"/StartingScore", "many"},
  };
  for (const auto& [path, value] : damage) {
    JsonValue json = good;
    json[JsonValue::json_pointer(path)] = value;
    EXPECT_ANY_THROW(contracts::Validate(json.get<GameData>())) << path << " = " << value;
  }
}

TEST(Shapes, TurnAboutTheMiddleOfTheirSquare) {
  const game::Shape bar = ShapeOf({"####"});
  // The turn is clockwise within the 5 by 5 square, taking (x, y) to (4 - y, x). The bar in row 0,
  // columns 0 to 3, moves to column 4, rows 0 to 3.
  EXPECT_EQ(game::RotatePiece(bar), ShapeOf({"....#", "....#", "....#", "....#"}));
  EXPECT_EQ(game::RotatePieceAnticlockwise(game::RotatePiece(bar)), bar);
}

}  // namespace
}  // namespace duovex::test
