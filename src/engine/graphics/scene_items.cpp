#include "engine/graphics/scene_items.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace duovex::engine {
namespace {

struct Inherited {
  SceneItem item;
  // For the present object alone.
  Color own_tint;
  float group_alpha = 1;
  bool group_blocks = true;
};

void Enter(const Canvas& canvas, SceneItem& item) {
  if (!item.canvas) {
    item.canvas = &canvas;
    item.transform = canvas.Owner().WorldTransform();
  }
  item.canvas_order = canvas.sort_order;
  item.behind_world |= canvas.behind_world;
  item.blocks_raycasts = canvas.blocks_raycasts;
}

void Enter(const CanvasGroup& group, Inherited& state) {
  state.group_alpha = group.alpha * (group.ignore_parent_groups ? 1 : state.group_alpha);
  state.group_blocks = group.blocks_raycasts && (group.ignore_parent_groups || state.group_blocks);
}

void Enter(const Component& component, Inherited& state, SceneItems& found) {
  if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
    Enter(*canvas, state.item);
  } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
    Enter(*group, state);
  } else if (const auto* control = dynamic_cast<const Selectable*>(&component)) {
    Color& tint = control->tint_children ? state.item.tint : state.own_tint;
    tint = tint * control->CurrentTint();
  } else if (dynamic_cast<const RectClip*>(&component)) {
    state.item.clip = state.item.clip.Intersection(component.Owner().WorldRect());
  } else if (const auto* mask = dynamic_cast<const SpriteMask*>(&component)) {
    found.mask = mask;
  }
}

void Collect(const Object& object, Inherited state, SceneItems& found) {
  state.item.transform = state.item.transform * object.LocalTransform();
  state.own_tint = kWhite;
  const std::size_t first = found.items.size();
  for (const auto& component : object.RawComponents()) {
    if (!component->IsLive()) continue;
    if (auto* visual = dynamic_cast<Visual*>(component.get())) {
      found.items.push_back({.visual = visual});
    } else {
      Enter(*component, state, found);
    }
  }
  // Only now is all known that applies to this object's own visuals.
  for (std::size_t i = first; i < found.items.size(); ++i) {
    SceneItem& item = found.items[i];
    item.visual = std::exchange(item, state.item).visual;
    item.tint = item.tint * state.own_tint;
    item.tint.a *= state.group_alpha;
    item.blocks_raycasts &= state.group_blocks;
  }
  for (const auto& child : object.RawChildren()) {
    if (child->ActiveInHierarchy()) Collect(*child, state, found);
  }
}

std::tuple<int, int, int> Depth(const SceneItem& item) {
  if (!item.canvas) return {0, item.visual->sorting_layer, item.visual->sorting_order};
  return {item.behind_world ? -1 : 1, item.canvas_order, 0};
}

}  // namespace

SceneItems CollectSceneItems() {
  SceneItems found;
  Collect(Scene::Root(), {}, found);
  std::ranges::stable_sort(found.items, {}, Depth);
  return found;
}

}  // namespace duovex::engine
