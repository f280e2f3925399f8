/*
 * Sizes an outermost canvas to the screen when it is attached; BindTo later sizes it again for its
 * camera, while a nested canvas keeps the rectangle it has.
 */
#include "engine/ui/canvas.h"

#include "engine/core/device.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"

namespace duovex::engine {

void Canvas::OnAttached() {
  const Object* parent = Owner().Parent();
  if (!parent || !parent->GetInParents<Canvas>()) Cover(Screen::kSize);
}

void Canvas::BindTo(Camera& camera, Vec2 size) {
  camera_ = camera;
  off_screen_ = true;
  Cover(size);
}

void Canvas::Cover(Vec2 size) {
  Object& owner = Owner();
  owner.detached_transform_ = true;
  owner.SetAnchors({});
  owner.SetSize(size);
  owner.SetAnchoredPosition(size / 2);
}

}  // namespace duovex::engine
