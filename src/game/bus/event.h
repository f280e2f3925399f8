#pragma once

#include <any>
#include <variant>
#include <vector>

namespace duovex::game {

class Block;
class GridBlock;
class Piece;

enum class Topic {
  BlockPlace,       // A block was put into a cell by the player.
  BlockKill,        // A line clear took a block out of its cell.
  BlockHit,         // Comes just before BlockKill.
  ScoreUpdate,      // ScoreData: the new total.
  DestroyLine,      // DestroyLineData.
  BlocksPlace,      // BlocksPlaceData.
  PieceTrayNew,     // A batch was dealt; the origin is the tray.
  PieceTrayRemove,  // PieceTrayRemoveData.
  GameOver,
  GameContinue,
  AddScore,  // ScoreData: the points to add.
};

// The cells of one row or column, in order.
using Line = std::vector<GridBlock*>;

struct ScoreData {
  int score = 0;
};

struct DestroyLineData {
  std::vector<Line> strings;
  // The cells that the clearing wave spreads from.
  std::vector<GridBlock*> origins;
};

struct BlocksPlaceData {
  std::vector<Block*> blocks;
};

struct PieceTrayRemoveData {
  int index = 0;
  Piece* removed = nullptr;
};

// One message on a board's bus. Its pointers are good only while it is being delivered.
struct Event {
  Topic topic;
  // A pointer to the publisher, such as a PieceTray*.
  std::any origin;
  std::variant<std::monostate, ScoreData, DestroyLineData, BlocksPlaceData, PieceTrayRemoveData>
      data{};
};

}  // namespace duovex::game
