#pragma once

#include "game/records/records.h"
#include "support/signal.h"

namespace duovex::engine {
class Object;
class SpriteRenderer;
}  // namespace duovex::engine

namespace duovex::game {

// The look of one block: its sprite and outline in the current theme, at rest or being dragged.
// It lives as long as the scene object that it draws on.
class BlockRenderer {
 public:
  BlockRenderer(engine::Object& block, Type type);
  BlockRenderer(const BlockRenderer&) = delete;
  BlockRenderer& operator=(const BlockRenderer&) = delete;

  // A block that is let go stays in front until it has grown back, then takes `resting_order`.
  void SetDrag(bool is_dragging, int resting_order);
  void SetSortingOrder(int base_order, bool is_dragging = false);
  void SetStroke(bool active);

  // Waits, shrinks the block to nothing and destroys it.
  void DetachAndKill(float delay);

 private:
  void DrawBaseSprite();

  engine::Object& block_;
  Type type_;
  engine::SpriteRenderer& face_;
  engine::SpriteRenderer& stroke_;
  support::ScopedConnection theme_listener_;
};

}  // namespace duovex::game
