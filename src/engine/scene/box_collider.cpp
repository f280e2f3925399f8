/*
 * Finds the objects under a world point by bringing the point into each live box's own space, so
 * rotation and scale need no separate handling.
 */
#include "engine/scene/box_collider.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace duovex::engine {

std::vector<Object*> BoxCollider::PickAll(Vec2 world_point) {
  std::vector<Object*> hits;
  for (const BoxCollider* box : Scene::Root().GetAllInChildren<BoxCollider>()) {
    if (!box->IsLive()) continue;
    const Transform world = box->Owner().WorldTransform();
    // A scale of 0 on either axis cannot be undone, and such a box has no area to hit.
    const bool flat = world.scale.x == 0 || world.scale.y == 0;
    if (!flat && Rect::Around({}, box->size).Contains(world.Undo(world_point))) {
      hits.push_back(&box->Owner());
    }
  }
  // The sort is stable, so objects at equal distance keep the order in which the scene walk found
  // them.
  std::ranges::stable_sort(hits, {},
                           [&](Object* hit) { return (hit->Position() - world_point).Length(); });
  return hits;
}

Object* BoxCollider::Pick(Vec2 world_point) {
  const auto hits = PickAll(world_point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace duovex::engine
