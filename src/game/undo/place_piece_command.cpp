#include "game/undo/place_piece_command.h"

#include <algorithm>
#include <cmath>

#include "contracts/game/game_data_json.h"
#include "contracts/game/validation.h"
#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "contracts/services/istar.h"
#include "engine/scene/object.h"
#include "game/blocks/block.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "game/pieces/piece.h"
#include "game/undo/undo_command_manager.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using support::JsonValue;

int Stars() { return GameServices::GetStarService().GetStarCount(); }

PlacedPieceData PlacedPieceFromJson(const JsonValue& json) {
  const JsonValue& position = json.at("PieceWorldPosition");
  return {.placed_blocks = json.at("PlacedBlocks").get<std::vector<InitialBlock>>(),
          .piece_data = contracts::ShapeFromJson(json.at("PieceData")),
          .index = contracts::IntMember(json, "Index"),
          .piece_world_position = {position.at("x").get<float>(), position.at("y").get<float>()}};
}

void ValidateMove(const GameData& before, const PlacedPieceData& placed) {
  // The board right after the move must be a valid one too.
  GameData after = before;
  after.initial_blocks.insert(after.initial_blocks.end(), placed.placed_blocks.begin(),
                              placed.placed_blocks.end());
  contracts::Validate(after);
  contracts::Validate(placed.piece_data);
  if (placed.index < 0 || placed.index >= kTraySlots) {
    throw contracts::InvalidRecord("the piece is from no slot");
  }
  if (!std::isfinite(placed.piece_world_position.Length())) {
    throw contracts::InvalidRecord("the piece was dropped nowhere");
  }
}

}  // namespace

PlacePieceCommand::PlacePieceCommand(Piece& piece, Board& board)
    : selected_piece_(piece),
      board_(board),
      game_snapshot_(board.GetGameData()),
      star_count_(Stars()) {}

PlacePieceCommand::PlacePieceCommand(const JsonValue& json)
    : game_snapshot_(json.at("GameSnapshot").get<GameData>()),
      star_count_(contracts::IntMember(json, "StarCount")),
      // Missing from the commands of earlier versions, whose undo then takes back no stars.
      stars_earned_(contracts::IntMember(json, "StarsEarned")),
      placed_piece_(PlacedPieceFromJson(json.at("PlacedPiece"))) {
  ValidateMove(game_snapshot_, placed_piece_);
  if (stars_earned_ < 0) throw contracts::InvalidRecord("a move earned fewer than no stars");
}

JsonValue PlacePieceCommand::ToJson() const {
  const auto [x, y] = placed_piece_.piece_world_position;
  return {{"GameSnapshot", game_snapshot_},
          {"StarCount", star_count_},
          {"StarsEarned", stars_earned_},
          {"PlacedPiece",
           {{"PlacedBlocks", placed_piece_.placed_blocks},
            {"PieceData", contracts::ShapeToJson(placed_piece_.piece_data)},
            {"Index", placed_piece_.index},
            {"PieceWorldPosition", {{"x", x}, {"y", y}}}}}};
}

void PlacePieceCommand::Execute() {
  // Placing destroys the piece, but it can be read until the end of the frame.
  Piece& piece = *selected_piece_;
  GameServices::GetAudio().PlayEffect(contracts::Effect::kMoveSuccess);
  piece.Place();
  UpdatePlacedPieceData(piece);
  board_->OnPiecePlaced();
  // The lines that the move completed have paid their stars by now.
  stars_earned_ = std::max(0, Stars() - star_count_);
  // This goes to the disk with the board's save, so a stored undo always matches the stored game.
  UndoCommandManager::Instance().SaveBuffers();
}

void PlacePieceCommand::UpdatePlacedPieceData(const Piece& piece) {
  placed_piece_ = {{}, piece.GetPieceData(), piece.PieceIndex(), piece.Owner().Position()};
  for (const Block* block : piece.GetBlocks()) {
    placed_piece_.placed_blocks.push_back({block->GetBlockType(), block->GetX(), block->GetY()});
  }
}

void PlacePieceCommand::Undo() {
  Game& game = *Game::GetInstance();
  game.ToggleInteractivity(false);
  game.SetLastBoardGameData(game_snapshot_);
  game.GetCurrentBoard()->ModifyBoardOnUndo(game_snapshot_, placed_piece_,
                                            [&game] { game.ToggleInteractivity(true); });
  // Stars earned since the move, by a video say, are the player's to keep.
  GameServices::GetStarService().RemoveStar(stars_earned_);
}

}  // namespace duovex::game
