/*
 * Keeps one cell's link to its block and draws the cell's square in the current theme. The cell
 * holds a plain pointer, while the block lives in the scene, so taking a block out and destroying
 * it are separate steps. The flip uses both creation and destruction to swap the content halfway.
 */
#include "game/grid/grid_block.h"

#include <utility>

#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "game/blocks/block.h"
#include "game/grid/metrics.h"

namespace duovex::game {

using contracts::GameServices;
using engine::Ease;
namespace tween = engine::tween;

void GridBlock::Awake() {
  auto& square = Owner().Add<engine::SpriteRenderer>();
  square.sorting_layer = SortingLayer::kGameGrid;
  square.grid_gap = kSpacing;
  theme_listener_ =
      GameServices::GetThemeService().AddListener(Guard([this] { OnThemeChanged(); }));
  // Needs the renderer added above, which it looks up to set the first sprite.
  OnThemeChanged();
}

void GridBlock::OnThemeChanged() {
  Owner().Get<engine::SpriteRenderer>()->sprite = GameServices::GetThemeService().GetBaseSprite();
}

Type GridBlock::GetBlockType() const { return block_ ? block_->GetBlockType() : Type::Empty; }

void GridBlock::AddBlock(Block& block) {
  block_ = &block;
  dirty_ = true;
  block.SetPositionInParent(x_, y_);
}

void GridBlock::RemoveBlock(const Block& block) {
  // A block that has already been replaced cannot empty the cell of its successor.
  if (block_ == &block) block_ = nullptr;
}

Block& GridBlock::CreateBlock(Type type) {
  Block& block = Block::NewBlock(type, Owner(), {}, x_, y_);
  block.SetParentCandidate(*this);
  block.LockPieceOnCandidate(/*user_placed=*/false);
  return block;
}

void GridBlock::HitBlock() {
  if (block_) block_->Hit();
}

void GridBlock::DestroyBlock() {
  // The pointer is cleared first, so the cell already counts as empty while the block is being
  // destroyed.
  if (block_) std::exchange(block_, nullptr)->Owner().Destroy();
}

void GridBlock::FlipAnimation(float delay, float duration) {
  tween::Scale(Owner(), {0, 1}, duration)
      .SetDelay(delay)
      .SetEase(Ease::OutQuad)
      .OnComplete([this, duration] {
        // The cell has no width at this moment, which hides the swap.
        FlipContent();
        tween::Scale(Owner(), {1, 1}, duration).SetEase(Ease::OutQuad);
      });
}

void GridBlock::FlipContent() {
  if (HasBlock()) {
    DestroyBlock();
  } else {
    CreateBlock(Type::Piece_1x1);
  }
}

}  // namespace duovex::game
