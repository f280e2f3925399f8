/*
 * Flattens the scene into a back-to-front list of pixel commands for one camera, and finds which
 * pixels two such lists may paint differently. Compose picks a view for each item and hands it to
 * a Painter, which appends to the list. Difference then compares two finished lists command by
 * command and joins the Reach of those that changed.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/scene_items.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace duovex::engine {
namespace {

// An off-screen canvas shows only in the camera bound to it, any other canvas only in the main
// one.
bool Sees(const Camera& camera, const Canvas& canvas) {
  return canvas.IsOffScreen() ? canvas.BoundCamera() == &camera : &camera == &Camera::Main();
}

// The camera's position lands on the output's centre. An orthographic_size of 5 on an output 1080
// pixels high gives 1080 / 10 = 108 pixels a unit, on both axes.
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

// A turned picture stays within the circle around its area, and smoothing may spill one pixel
// further.
PixelRect DrawCommand::Reach() const {
  PixelRect reach = area;
  if (angle != 0) {
    // The circle's diameter is the diagonal: an area of 30 by 40 gets a side of 50 and starts 10
    // further left and 5 higher.
    const int side = static_cast<int>(std::ceil(std::hypot(area.width, area.height)));
    reach = {area.x + (area.width - side) / 2, area.y + (area.height - side) / 2, side, side};
  }
  reach = {reach.x - 1, reach.y - 1, reach.width + 2, reach.height + 2};
  return reach.Intersection(clip);
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
  // Difference starts from an empty rectangle at 0, 0, which would otherwise stretch each result
  // to the output's corner.
  if (other.Empty()) return *this;
  if (Empty()) return other;
  const int left = std::min(x, other.x);
  const int top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

std::optional<PixelRect> Difference(const DrawList& before, const DrawList& after) {
  if (before.background != after.background) return std::nullopt;
  const auto& old = before.commands;
  const auto& now = after.commands;
  const std::size_t shorter = std::min(old.size(), now.size());
  std::size_t common = 0;
  while (common < shorter && old[common] == now[common]) ++common;
  std::size_t tail = 0;
  // The tail may not run into the common beginning. From A A to A A A, common is 2 and tail stays
  // 0, so the third A counts as changed; unbounded, it would be missed.
  while (tail < shorter - common && old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;

  PixelRect changed;
  // Old commands count too, since what they painted has to be cleared.
  for (std::size_t i = common; i < old.size() - tail; ++i) changed = changed.Union(old[i].Reach());
  for (std::size_t i = common; i < now.size() - tail; ++i) changed = changed.Union(now[i].Reach());
  return changed;
}

DrawList Compose(const Camera& camera, PixelRect viewport) {
  const Vec2 output{static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
  const Transform world_view = WorldView(camera, output);
  const SceneItems scene = CollectSceneItems();
  // Each Painter keeps a reference to this, so it has to outlive the loop.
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
