/*
 * Walks the active objects from the scene's root and lists their live visuals back to front, each
 * with the transform, tint, clip and canvas settings gathered on the way down. Collect() takes its
 * state by value, so what an object changes reaches its children but not its siblings, while the
 * found items and mask are shared by the whole walk. Sorting comes last, and walk order settles
 * ties.
 */
#include "engine/graphics/scene_items.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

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
  // Kept apart from the item's tint so that a group that ignores its parents can discard their
  // alpha, which could not be taken out once multiplied in.
  float group_alpha = 1;
  bool group_blocks = true;
};

// Only the outermost canvas sets the transform, replacing what the walk had built up. A nested one
// still overrides the order and raycast blocking, but cannot undo behind_world.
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
  // A group at 0.5 inside one at 0.8 yields 0.4, or 0.5 when it ignores its parents.
  state.group_alpha = group.alpha * (group.ignore_parent_groups ? 1 : state.group_alpha);
  state.group_blocks = group.blocks_raycasts && (group.ignore_parent_groups || state.group_blocks);
}

void Enter(const Component& component, Inherited& state, SceneItems& found) {
  if (const auto* canvas = component.As<Canvas>()) {
    Enter(*canvas, state.item);
  } else if (const auto* group = component.As<CanvasGroup>()) {
    Enter(*group, state);
  } else if (const auto* control = component.As<Selectable>()) {
    // A tint in the item passes to the whole subtree; own_tint is reset at each object.
    Color& tint = control->tint_children ? state.item.tint : state.own_tint;
    tint = tint * control->CurrentTint();
  } else if (component.As<RectClip>()) {
    state.item.clip = state.item.clip.Intersection(component.Owner().WorldRect());
  } else if (const auto* mask = component.As<SpriteMask>()) {
    // A mask met later in the walk replaces an earlier one.
    found.mask = mask;
  }
}

void Collect(const Object& object, Inherited state, SceneItems& found) {
  state.item.transform = state.item.transform * object.LocalTransform();
  state.own_tint = kWhite;
  const std::size_t first = found.items.size();
  for (const auto& component : object.RawComponents()) {
    if (!component->IsLive()) continue;
    if (auto* visual = component->As<Visual>()) {
      // Holds just the visual for now, since a canvas, group or clip later in the component list
      // must still apply to it.
      found.items.push_back({.visual = visual});
    } else {
      Enter(*component, state, found);
    }
  }
  // Only now is all known that applies to this object's own visuals.
  for (std::size_t i = first; i < found.items.size(); ++i) {
    SceneItem& item = found.items[i];
    // The inherited state, whose visual is null, overwrites the placeholder, and the visual is put
    // back from the old value that exchange() returns.
    item.visual = std::exchange(item, state.item).visual;
    item.tint = item.tint * state.own_tint;
    item.tint.a *= state.group_alpha;
    item.blocks_raycasts &= state.group_blocks;
  }
  for (const auto& child : object.RawChildren()) {
    if (child->ActiveInHierarchy()) Collect(*child, state, found);
  }
}

// Tuples compare from the left: a canvas behind the world gives -1, world visuals 0 and other
// canvases 1, so a canvas of order -5 still comes after a world visual in layer 9.
std::tuple<int, int, int> Depth(const SceneItem& item) {
  if (!item.canvas) return {0, item.visual->sorting_layer, item.visual->sorting_order};
  return {item.behind_world ? -1 : 1, item.canvas_order, 0};
}

// Sorts the items' places, each with its depth worked out once, which moves far less than sorting
// the items themselves. The place breaks ties, so the order is stable.
void SortByDepth(std::vector<SceneItem>& items) {
  std::vector<std::pair<std::tuple<int, int, int>, std::size_t>> order;
  order.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) order.emplace_back(Depth(items[i]), i);
  if (std::ranges::is_sorted(order)) return;
  std::ranges::sort(order);
  std::vector<SceneItem> sorted;
  sorted.reserve(items.size());
  for (const auto& [depth, place] : order) sorted.push_back(items[place]);
  items = std::move(sorted);
}

}  // namespace

SceneItems CollectSceneItems() {
  SceneItems found;
  Collect(Scene::Root(), {}, found);
  SortByDepth(found.items);
  return found;
}

}  // namespace duovex::engine
