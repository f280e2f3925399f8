/*
 * Draws a block as a face sprite on its own object and a stroke sprite on a child, and redraws
 * both when the theme changes. Dragging, letting go and dying are scale tweens on the block's
 * object, and the sorting order and the final destruction hang on their completion.
 */
#include "game/blocks/block_renderer.h"

#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "contracts/themes/theme_dictionary.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"
#include "game/grid/metrics.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using engine::Ease;
namespace tween = engine::tween;

constexpr float kDragScale = 0.9f;
constexpr int kDragSortPos = 1000;
constexpr float kDragSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

// The listener is the last member, so the sprites it redraws are bound before it is added. It
// captures this, which is why the class cannot be copied.
BlockRenderer::BlockRenderer(engine::Object& block, Type type)
    : block_(block),
      type_(type),
      face_(block.Add<engine::SpriteRenderer>()),
      stroke_(block.AddChild("Stroke").Add<engine::SpriteRenderer>()),
      theme_listener_(GameServices::GetThemeService().AddListener([this] { DrawBaseSprite(); })) {
  face_.grid_gap = stroke_.grid_gap = kSpacing;
  DrawBaseSprite();
}

void BlockRenderer::DrawBaseSprite() {
  const contracts::IThemeService& theme = GameServices::GetThemeService();
  face_.sprite = theme.GetBlockSprite(type_);
  stroke_.sprite = theme.GetStrokeSprite();
  stroke_.color = theme.GetCurrentDictionary().Color(contracts::ThemeColor::StrokeColor);
}

void BlockRenderer::SetDrag(bool is_dragging, int resting_order) {
  // Stops a scale tween still running from the last change, which would otherwise work against the
  // new one.
  tween::Cancel(block_);
  SetStroke(!is_dragging);
  if (is_dragging) {
    tween::Scale(block_, {kDragScale, kDragScale}, kDragSeconds).SetEase(Ease::OutBack);
    SetSortingOrder(kDragSortPos, /*is_dragging=*/true);
    return;
  }
  tween::Scale(block_, {1, 1}, kDragSeconds).SetEase(Ease::OutSine).OnComplete([=, this] {
    SetSortingOrder(resting_order);
  });
}

void BlockRenderer::SetSortingOrder(int base_order, bool is_dragging) {
  // Face and stroke share one layer and order: a base of 3 gives both 4, and a dragged block gets
  // 1001.
  for (engine::SpriteRenderer* sprite : {&face_, &stroke_}) {
    sprite->sorting_layer = is_dragging ? SortingLayer::kGameEffect : SortingLayer::kGameBlock;
    sprite->sorting_order = base_order + 1;
  }
}

void BlockRenderer::SetStroke(bool active) { stroke_.Owner().SetActive(active); }

void BlockRenderer::DetachAndKill(float delay) {
  // The delay comes before the shrink, so a delay of 0.2 destroys the block after 0.45 seconds.
  // The renderer belongs to a component of that object, so nothing may use it after the callback.
  tween::Scale(block_, {0, 0}, kShrinkSeconds)
      .SetDelay(delay)
      .SetEase(Ease::InBack)
      .OnComplete([this] { block_.Destroy(); });
}

}  // namespace duovex::game
