#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/bus/message_bus.h"
#include "game/grid/metrics.h"
#include "game/records/records.h"

namespace duovex::game {

// The ten by ten cells, centred on the world's origin, with row 0 at the top. It knows what fits
// where, and clears full rows and columns.
class GridVx : public engine::Component {
 public:
  // Row by row from the top, each from the left.
  using Cells = std::array<GridBlock*, kGridSize * kGridSize>;

  // The bus must outlive the grid.
  static GridVx& NewGrid(std::span<const InitialBlock> initial_blocks, engine::Object& parent,
                         MessageBus& bus);
  explicit GridVx(MessageBus& bus) : bus_(bus) {}

  // Half the board's side. The camera, the tray and the lift of a dragged piece follow from it.
  static constexpr float GetMaxMargin() { return SpanOf(kGridSize) / 2; }
  static constexpr float GetTopPosition() { return GetMaxMargin(); }
  static constexpr float GetLeftPosition() { return -GetMaxMargin(); }

  MessageBus& GetMessageBus() const { return bus_; }
  const Cells& GetGridBlocks() const { return cells_; }
  // Both are null off the board. Each cell reaches halfway across the gaps around it.
  GridBlock* CellAt(int x, int y) const;
  GridBlock* CellUnder(engine::Vec2 world_point) const;

  std::vector<InitialBlock> GetCurrentBlocks() const;
  void SetInitialBlocks(std::span<const InitialBlock> blocks, bool can_animate);

  // Whether a shape's blocks all land on empty cells when the first of them lands on (x, y).
  bool Fits(std::span<const InitialBlock> shape_blocks, int x, int y) const;
  bool HasRoomFor(const Shape& shape) const;

  // The line check that follows a move. The cleared cells are empty when it returns, although
  // their blocks stay on screen a little longer.
  void HitComplete();
  void ClearDistances();

  // Goes back to `previous`, kinds of block included. Whatever has vanished or changed since pops
  // in first, so that the player sees the cleared lines whole before the placed blocks go.
  void UndoGridBlocks(std::span<const InitialBlock> previous, std::span<const InitialBlock> placed,
                      std::function<void()> on_complete);

 protected:
  void Awake() override;

 private:
  std::vector<Line> GetBlockStrings() const;
  void HitBlocks(const std::vector<Line>& lines);
  std::vector<InitialBlock> MissingOf(std::span<const InitialBlock> blocks) const;
  // Those whose cells are empty or hold a block of another kind.
  std::vector<InitialBlock> ChangedOf(std::span<const InitialBlock> blocks) const;
  void OnUndoRemoveBlocks(std::span<const InitialBlock> blocks,
                          const std::function<void()>& on_complete);

  MessageBus& bus_;
  Cells cells_{};
};

}  // namespace duovex::game
