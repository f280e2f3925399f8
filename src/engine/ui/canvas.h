#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace duovex::engine {

class Camera;

// The root of a UI tree, drawn over the world. An outermost canvas covers the screen, wherever its
// parent is. One nested in another keeps its own rectangle and only changes the order.
class Canvas : public Component {
 public:
  explicit Canvas(int order = 0) : sort_order(order) {}

  // Takes the canvas off the screen: it is drawn only by this camera's Render, laid out at `size`
  // and stretched over the picture.
  void BindTo(Camera& camera, Vec2 size);
  const Handle<Camera>& BoundCamera() const { return camera_; }
  bool IsOffScreen() const { return off_screen_; }

  // Higher is in front, across all canvases; among equals, hierarchy order.
  int sort_order;
  // Drawn behind the world's sprites instead, for backgrounds. Nested canvases follow.
  bool behind_world = false;
  // Off, the pointer passes through this canvas, though not through those nested in it.
  bool blocks_raycasts = true;

 protected:
  void OnAttached() override;

 private:
  void Cover(Vec2 size);

  Handle<Camera> camera_;
  bool off_screen_ = false;
};

// Fades or disables everything below its object.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  // Starts afresh, whatever the groups above say.
  bool ignore_parent_groups = false;
};

// Cuts everything below its object to the object's rectangle.
class RectClip : public Component {};

}  // namespace duovex::engine
