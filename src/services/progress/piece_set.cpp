/*
 * Turns the JSON list of pieces into shapes with weights. The two structs mirror the JSON, and
 * ParsePiece converts each comma-separated cell list. One bad piece throws and no part of the set
 * is returned.
 */
#include "services/progress/piece_set.h"

#include <string>

#include "framework/json/json.h"
#include "support/numbers.h"
#include "support/text.h"

namespace duovex::services {
namespace {

using contracts::kShapeSize;

struct PData {
  std::string piece;
  int weight = 0;

  void Describe(framework::JsonFields& fields) { fields("Piece", piece)("Weight", weight); }
};

struct PDataWrapper {
  std::vector<PData> piece_datas;

  void Describe(framework::JsonFields& fields) { fields("PieceDatas", piece_datas); }
};

contracts::Shape ParsePiece(const std::string& text) {
  const std::vector<std::string> cells = support::Split(text, ",");
  if (cells.size() > kShapeSize * kShapeSize) {
    throw framework::FormatException("A piece has too many cells: " + text);
  }
  // Starts with zero in each cell, so a list shorter than the grid leaves the rest at zero.
  contracts::Shape shape{};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto number = support::ParseInt(cells[i]);
    if (!number) throw framework::FormatException("A piece's cell is not a number: " + text);
    // Cells run row by row. If kShapeSize were 3, cell 5 would land in row 1, column 2. The size
    // check above keeps the row in range.
    shape[i / kShapeSize][i % kShapeSize] = static_cast<contracts::Type>(*number);
  }
  return shape;
}

}  // namespace

std::vector<contracts::PieceData> ParsePieceSet(std::string_view json) {
  const auto wrapper = framework::Json::Deserialize<PDataWrapper>(json);
  if (wrapper.piece_datas.empty()) throw framework::FormatException("The piece set is empty.");
  std::vector<contracts::PieceData> pieces;
  for (const PData& entry : wrapper.piece_datas)
    pieces.push_back({ParsePiece(entry.piece), entry.weight});
  return pieces;
}

}  // namespace duovex::services
