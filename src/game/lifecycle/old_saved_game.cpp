/*
 * Turns the old text form of a saved game into GameData. Fields are split by bars: the score, the
 * cells of the board, then one field for each piece in the tray. Old colours are mapped to piece
 * types by name or by red byte. The result is all or nothing, since one broken field discards the
 * whole record.
 */
#include "game/lifecycle/old_saved_game.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "contracts/game/validation.h"
#include "engine/core/color.h"
#include "framework/util/util.h"
#include "support/numbers.h"
#include "support/text.h"

// A broken field throws from wherever it is noticed, and ParseOldSavedGame catches it.
namespace duovex::game {
namespace {

using support::Split;

struct OldColor {
  std::string_view name;
  // The colours were told apart by their red byte alone.
  unsigned red;
  Type type;
};

constexpr std::array<OldColor, 9> kOldColors{{
    {"COLOR0", 220, Type::Piece_5x1},
    {"COLOR1", 231, Type::Piece_4x1},
    {"COLOR2", 237, Type::Piece_3x1},
    {"COLOR3", 255, Type::Piece_2x1},
    {"COLOR4", 89, Type::Piece_ShortCorner},
    {"COLOR5", 126, Type::Piece_1x1},
    {"COLOR6", 152, Type::Piece_2x2},
    {"COLOR7", 77, Type::Piece_3x3},
    {"COLOR8", 92, Type::Piece_LongCorner},
}};

template <class Key>
Type TypeBy(Key OldColor::*field, Key key) {
  const auto color = std::ranges::find(kOldColors, key, field);
  // An unknown name or red byte becomes a single block and is not an error.
  return color == kOldColors.end() ? Type::Piece_1x1 : color->type;
}

Type OldColorToType(std::string_view name) { return TypeBy(&OldColor::name, name); }

Type CellType(const std::string& entry) {
  if (entry.starts_with("COLOR")) return OldColorToType(entry);
  const unsigned rgb = framework::Util::HexToColor(entry).ToRgb();
  // The red byte is the top one of the three: 0xDC0000 gives 220, hence Piece_5x1. White is tested
  // first, because its red of 255 would otherwise match COLOR3.
  return rgb == 0xFFFFFF ? Type::Piece_1x1 : TypeBy(&OldColor::red, rgb >> 16);
}

std::vector<InitialBlock> ParseBoard(std::string_view field) {
  const std::vector<std::string> entries = Split(field, ",");
  std::vector<InitialBlock> blocks;
  for (int cell = 0; cell < kGridSize * kGridSize; ++cell) {
    // Too few entries make at() throw, while surplus ones are ignored. Cell kGridSize + 2 gives
    // the indices 1 and 2.
    const std::string& entry = entries.at(cell);
    if (!entry.empty()) blocks.push_back({CellType(entry), cell / kGridSize, cell % kGridSize});
  }
  return blocks;
}

// A short pattern leaves the upper rows empty; a long one runs out of rows.
Shape GetBlockFromCharacterArray(Type type, std::string_view pattern) {
  Shape shape{};
  // The first character goes to the row with the highest index, and each further kShapeSize
  // characters go one row lower.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    shape.at(kShapeSize - 1 - i / kShapeSize)[i % kShapeSize] =
        pattern[i] == '1' ? type : Type::Empty;
  }
  contracts::Validate(shape);
  return shape;
}

// In "1,11&COLOR3:1:4.5" the patterns are "1" and "11", the rotation 1 picks "11", the colour
// gives Piece_2x1, and 4.5 puts the piece in slot 2.
void ParsePiece(std::string_view field, Batch& tray) {
  const std::vector<std::string> parts = Split(field, ":");
  const std::vector<std::string> piece = Split(parts.at(0), "&");
  const std::vector<std::string> patterns = Split(piece.at(0), ",");
  const int rotation = support::ParseInt(parts.at(1)).value();
  const float x = support::ParseFloat(parts.at(2)).value();
  // A rotation past the last pattern falls back to the first one; a negative one makes at() throw.
  const std::string& pattern = patterns.at(rotation < std::ssize(patterns) ? rotation : 0);
  // An x of 0 or less means slot 0, from there to below 4 slot 1, and from 4 on slot 2. A later
  // piece in the same range replaces the earlier one.
  tray[x >= 4 ? 2 : (x > 0 ? 1 : 0)] =
      GetBlockFromCharacterArray(OldColorToType(piece.at(1)), pattern);
}

}  // namespace

std::optional<GameData> ParseOldSavedGame(std::string_view text) {
  try {
    const std::vector<std::string> fields = Split(text, "|");
    GameData data;
    data.starting_score = support::ParseInt(fields.at(0)).value();
    data.initial_blocks = ParseBoard(fields.at(1));
    // Created even when no piece fields follow, so StartGame treats the record as a resumed game.
    Batch& tray = data.current_pieces.emplace();
    for (std::size_t i = 2; i < fields.size(); ++i) ParsePiece(fields[i], tray);
    return data;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace duovex::game
