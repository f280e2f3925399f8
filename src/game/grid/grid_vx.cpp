/*
 * Builds the cells, answers what fits where, clears full lines and undoes moves. After a move,
 * HitComplete gathers the full lines, and HitBlocks empties them and publishes DestroyLine, from
 * which the score is counted. The dirty marks left by placement tell where the clearing wave
 * starts, and they last until that check ends. Undo works from lists of earlier blocks: it
 * restores what is gone, then removes what was not there before.
 */
#include "game/grid/grid_vx.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "framework/util/util.h"
#include "game/blocks/block.h"
#include "game/grid/grid_block.h"
#include "game/records/shapes.h"
#include "support/numbers.h"

namespace duovex::game {
namespace {

using contracts::Effect;
namespace tween = engine::tween;

constexpr float kPopInSeconds = 0.25f;
constexpr float kUndoPauseSeconds = 0.5f;

bool IsStringComplete(const Line& line) { return std::ranges::all_of(line, &GridBlock::HasBlock); }

// The newly filled cells of the lines, each once.
std::vector<GridBlock*> WaveOrigins(const std::vector<Line>& lines) {
  std::vector<GridBlock*> origins;
  for (const Line& line : lines) {
    for (GridBlock* cell : line) {
      if (cell->IsDirty() && std::ranges::count(origins, cell) == 0) origins.push_back(cell);
    }
  }
  return origins;
}

// Columns 2, 3 and 3 have a mean of 2.67 and give 3. With no cells the result is 0, which avoids
// dividing by zero.
int RoundedMean(const std::vector<GridBlock*>& cells, int (GridBlock::*coordinate)() const) {
  double sum = 0;
  for (const GridBlock* cell : cells) sum += (cell->*coordinate)();
  return cells.empty() ? 0 : support::RoundToInt(sum / static_cast<double>(cells.size()));
}

std::string_view SoundOfClearing(std::size_t lines) {
  if (lines >= 5) return Effect::kBrickExplode5;
  if (lines == 4) return Effect::kBrickExplode4;
  return lines >= 2 ? Effect::kBrickExplode23 : Effect::kBrickExplode1;
}

// Compares places only, not kinds. Undo can rely on this because it has already replaced the
// blocks whose kind had changed.
bool Covers(std::span<const InitialBlock> blocks, const InitialBlock& cell) {
  return std::ranges::any_of(
      blocks, [&](const InitialBlock& block) { return block.x == cell.x && block.y == cell.y; });
}

}  // namespace

GridVx& GridVx::NewGrid(std::span<const InitialBlock> initial_blocks, engine::Object& parent,
                        MessageBus& bus) {
  GridVx& grid = parent.AddChild("Base Container").Add<GridVx>(bus);
  grid.SetInitialBlocks(initial_blocks, /*can_animate=*/false);
  return grid;
}

void GridVx::Awake() {
  for (int y = 0; y < kGridSize; ++y) {
    for (int x = 0; x < kGridSize; ++x) {
      engine::Object& cell = Owner().AddChild("GridBlock");
      cell.SetLocalPosition(framework::Util::GetPositionForGridIndex(
          x, y, GetLeftPosition(), GetTopPosition(), kCubeSize, kSpacing));
      // Cell (3, 2) is stored at 2 * 10 + 3 = 23. CellAt depends on this order, and
      // GetBlockStrings gets its lines in order from it.
      cells_[y * kGridSize + x] = &cell.Add<GridBlock>(x, y, *this);
    }
  }
}

GridBlock* GridVx::CellAt(int x, int y) const {
  const bool on_board = x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
  return on_board ? cells_[y * kGridSize + x] : nullptr;
}

GridBlock* GridVx::CellUnder(engine::Vec2 world_point) const {
  const auto index = [](float from_edge) {
    // Half a gap is added so that each cell reaches to the middle of the gaps beside it. The floor
    // matters off the board: -0.4 becomes -1, for which CellAt returns null, whereas a bare cast
    // would give cell 0.
    return static_cast<int>(std::floor((from_edge + kSpacing / 2) / (kCubeSize + kSpacing)));
  };
  return CellAt(index(world_point.x - GetLeftPosition()), index(GetTopPosition() - world_point.y));
}

std::vector<InitialBlock> GridVx::GetCurrentBlocks() const {
  std::vector<InitialBlock> blocks;
  for (const GridBlock* cell : cells_) {
    if (cell->HasBlock()) blocks.push_back({cell->GetBlockType(), cell->GetX(), cell->GetY()});
  }
  return blocks;
}

void GridVx::SetInitialBlocks(std::span<const InitialBlock> blocks, bool can_animate) {
  // Each block must lie on the board, in an empty cell: the result of CellAt is used unchecked,
  // and CreateBlock does not destroy a block that is already there.
  for (const auto [type, x, y] : blocks) {
    engine::Object& block = CellAt(x, y)->CreateBlock(type).Owner();
    if (!can_animate) continue;
    block.SetUniformScale(0);
    tween::Scale(block, {1, 1}, kPopInSeconds).SetEase(engine::Ease::OutBack);
  }
}

// Positions are taken relative to the first block, which need not be at (0, 0). For blocks (1, 0)
// and (0, 1) tried at (4, 4), the cells checked are (4, 4) and (3, 5).
bool GridVx::Fits(std::span<const InitialBlock> shape_blocks, int x, int y) const {
  return std::ranges::all_of(shape_blocks, [&](const InitialBlock& block) {
    const InitialBlock& anchor = shape_blocks.front();
    const GridBlock* cell = CellAt(x + block.x - anchor.x, y + block.y - anchor.y);
    return cell && cell->IsAvailable();
  });
}

bool GridVx::HasRoomFor(const Shape& shape) const {
  const std::vector<InitialBlock> blocks = BlocksOf(shape);
  return std::ranges::any_of(
      cells_, [&](const GridBlock* cell) { return Fits(blocks, cell->GetX(), cell->GetY()); });
}

// The full lines are picked before any block is hit, so a row and a column that cross both count.
// The marks are cleaned last because the wave origins are read from them, and also when nothing
// was full, so that they do not leak into the next check.
void GridVx::HitComplete() {
  std::vector<Line> lines = GetBlockStrings();
  std::erase_if(lines, std::not_fn(IsStringComplete));
  if (!lines.empty()) HitBlocks(lines);
  for (GridBlock* cell : cells_) cell->Clean();
}

// The rows, then the columns.
std::vector<Line> GridVx::GetBlockStrings() const {
  std::vector<Line> lines(2 * kGridSize);
  for (GridBlock* cell : cells_) {
    lines[cell->GetY()].push_back(cell);
    lines[kGridSize + cell->GetX()].push_back(cell);
  }
  return lines;
}

void GridVx::HitBlocks(const std::vector<Line>& lines) {
  const std::vector<GridBlock*> origins = WaveOrigins(lines);
  const int origin_x = RoundedMean(origins, &GridBlock::GetX);
  const int origin_y = RoundedMean(origins, &GridBlock::GetY);
  for (const Line& line : lines) {
    for (GridBlock* cell : line) {
      // Set before the hit, since it decides when the wave reaches this block. A cell 3 columns
      // and 4 rows from the origin gets 5. Where two lines cross, the cell is visited twice, and
      // HitBlock does nothing once it is empty.
      cell->SetDistanceToEvent(
          static_cast<float>(std::hypot(origin_x - cell->GetX(), origin_y - cell->GetY())));
      cell->HitBlock();
    }
  }
  contracts::GameServices::GetAudio().PlayEffect(SoundOfClearing(lines.size()));
  bus_.Publish({Topic::DestroyLine, this, DestroyLineData{lines, origins}});
}

void GridVx::ClearDistances() {
  for (GridBlock* cell : cells_) cell->SetDistanceToEvent(0);
}

void GridVx::UndoGridBlocks(std::span<const InitialBlock> previous,
                            std::span<const InitialBlock> placed,
                            std::function<void()> on_complete) {
  // Both lists are made before the grid is touched, because each compares the old blocks with the
  // cells as they are now.
  const std::vector<InitialBlock> placed_and_gone = MissingOf(placed);
  // What the move cleared, and what the continue's flip has filled with blocks of another kind.
  const std::vector<InitialBlock> to_bring_back = ChangedOf(previous);
  // Clears the way for CreateBlock; on a cell that is already empty this does nothing.
  for (const InitialBlock& block : to_bring_back) CellAt(block.x, block.y)->DestroyBlock();
  SetInitialBlocks(placed_and_gone, /*can_animate=*/true);
  SetInitialBlocks(to_bring_back, /*can_animate=*/true);

  // Taken after the restoring, so it includes placed blocks that were just brought back. A piece
  // that completed a row thus reappears with the row and then goes alone.
  std::vector<InitialBlock> to_remove = GetCurrentBlocks();
  std::erase_if(to_remove, [&](const InitialBlock& block) { return Covers(previous, block); });
  if (placed_and_gone.empty() && to_bring_back.empty()) {
    OnUndoRemoveBlocks(to_remove, on_complete);
    return;
  }
  // The half second covers the quarter second of popping in. The list and the callback are copied
  // into the closure, as the locals are gone by then.
  tween::DelayedCall(Owner(), kUndoPauseSeconds, [this, to_remove, on_complete] {
    OnUndoRemoveBlocks(to_remove, on_complete);
  });
}

std::vector<InitialBlock> GridVx::MissingOf(std::span<const InitialBlock> blocks) const {
  std::vector<InitialBlock> missing;
  for (const InitialBlock& block : blocks) {
    if (CellAt(block.x, block.y)->IsAvailable()) missing.push_back(block);
  }
  return missing;
}

std::vector<InitialBlock> GridVx::ChangedOf(std::span<const InitialBlock> blocks) const {
  std::vector<InitialBlock> changed;
  for (const InitialBlock& block : blocks) {
    // An empty cell reports Type::Empty, so a vanished block counts as changed too.
    if (CellAt(block.x, block.y)->GetBlockType() != block.type) changed.push_back(block);
  }
  return changed;
}

void GridVx::OnUndoRemoveBlocks(std::span<const InitialBlock> blocks,
                                const std::function<void()>& on_complete) {
  for (const InitialBlock& block : blocks) CellAt(block.x, block.y)->DestroyBlock();
  // Called once the cells are empty, so the callback sees the restored grid. It may be left unset.
  if (on_complete) on_complete();
}

}  // namespace duovex::game
