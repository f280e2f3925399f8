#pragma once

#include "engine/scene/component.h"
#include "game/records/records.h"
#include "support/signal.h"

namespace duovex::game {

class Block;
class GridVx;

// One cell of the grid. The block that it holds hangs below its scene object.
class GridBlock : public engine::Component {
 public:
  GridBlock(int x, int y, GridVx& grid) : x_(x), y_(y), grid_(grid) {}

  int GetX() const { return x_; }
  int GetY() const { return y_; }
  GridVx& GetGrid() const { return grid_; }

  bool HasBlock() const { return block_ != nullptr; }
  bool IsAvailable() const { return !HasBlock(); }
  Type GetBlockType() const;

  void AddBlock(Block& block);
  // Empties the cell if it holds that very block.
  void RemoveBlock(const Block& block);
  // Makes a block that simply stands here, without the effects of a placement.
  Block& CreateBlock(Type type);
  // The block leaves the cell at once, and the screen when the clearing wave gets here.
  void HitBlock();
  void DestroyBlock();

  // A cell is dirty from receiving a block until the next line check.
  bool IsDirty() const { return dirty_; }
  void Clean() { dirty_ = false; }

  // In cells, from the origin of the clearing wave.
  float GetDistanceToEvent() const { return distance_; }
  void SetDistanceToEvent(float distance) { distance_ = distance; }

  // Turns the cell over like a card, taking `duration` for each half of the turn.
  void FlipAnimation(float delay, float duration);
  // Filled becomes empty, and empty filled.
  void FlipContent();

 protected:
  void Awake() override;

 private:
  void OnThemeChanged();

  int x_;
  int y_;
  GridVx& grid_;
  Block* block_ = nullptr;
  float distance_ = 0;
  bool dirty_ = false;
  support::ScopedConnection theme_listener_;
};

}  // namespace duovex::game
