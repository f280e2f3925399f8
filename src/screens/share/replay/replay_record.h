#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/game/type.h"
#include "support/json.h"

// The replay record file: a run of "[type,data]," with nothing around it, so that a record is added
// by appending.
namespace duovex::screens {

enum class ReplayActionType {
  NONE,
  SCORE,              // The score.
  ADD_BLOCKS,         // A block group on the board.
  REMOVE_LINE,        // [row or column, direction]
  PIECE_TRAY_NEW,     // For each slot, a block group in its piece's pattern, or null.
  PIECE_TRAY_REMOVE,  // The slot.
};

enum class RemoveLineDirection { NONE, HORIZONTAL, VERTICAL };

// Blocks of one kind, written as [type,[[x,y],...]].
struct BlockGroup {
  using Cell = std::array<int, 2>;

  // Nothing for anything but a group of a kind that has a sprite.
  static std::optional<BlockGroup> FromJson(const support::JsonValue& json);
  support::JsonValue ToJson() const;

  contracts::Type type = contracts::Type::Empty;
  std::vector<Cell> positions;
};

struct ReplayRecord {
  ReplayActionType type = ReplayActionType::NONE;
  support::JsonValue data;
};

class ReplayFile {
 public:
  explicit ReplayFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  bool IsOpen() const { return open_; }

  // Creates a missing file, and drops a last record that was cut short when the app stopped. A
  // file that is there but cannot be read is left as it is, and nothing is appended to it.
  void Open();
  void Close() { open_ = false; }
  void Delete();

  // Opens the file if need be. The record is written at once.
  void Append(const ReplayRecord& record);

  // Nothing when the file is not a run of records.
  std::optional<std::vector<ReplayRecord>> Read() const;

 private:
  std::filesystem::path path_;
  bool open_ = false;
  bool left_alone_ = false;
};

}  // namespace duovex::screens
