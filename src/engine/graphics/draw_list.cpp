#include "engine/graphics/draw_list.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/scene_items.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace duovex::engine {
namespace {

bool Sees(const Camera& camera, const Canvas& canvas) {
  return canvas.IsOffScreen() ? canvas.BoundCamera() == &camera : &camera == &Camera::Main();
}

Transform WorldView(const Camera& camera, Vec2 output) {
  const float scale = output.y / (2 * camera.orthographic_size);
  return {output / 2 - camera.Owner().Position() * scale, {scale, scale}};
}

Transform CanvasView(const Canvas& canvas, Vec2 output) {
  const Vec2 size = canvas.Owner().Size();
  return {{}, {output.x / size.x, output.y / size.y}};
}

std::optional<Rect> MaskRect(const SpriteMask* mask) {
  if (!mask) return std::nullopt;
  const Transform world = mask->Owner().WorldTransform();
  return Rect::Around(world.position, mask->size * world.scale);
}

}  // namespace

DrawList Compose(const Camera& camera, PixelRect viewport) {
  const Vec2 output{static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
  const Transform world_view = WorldView(camera, output);
  const SceneItems scene = CollectSceneItems();
  const std::optional<Rect> mask = MaskRect(scene.mask);

  DrawList list{camera.background};
  list.commands.reserve(scene.items.size());
  for (const SceneItem& item : scene.items) {
    if (item.canvas && !Sees(camera, *item.canvas)) continue;
    Painter painter(list, item, item.canvas ? CanvasView(*item.canvas, output) : world_view,
                    viewport, mask);
    item.visual->Draw(painter);
  }
  return list;
}

}  // namespace duovex::engine
