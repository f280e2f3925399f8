/*
 * Converts rectangles in an object's units, y up, into draw commands in output pixels, y down.
 * Draw and DrawRounded both go through Place, which applies the item's transform and the view,
 * drops what would not show, and snaps the rest to whole pixels through Snap. The clipped painters
 * are copies that append to the same list, so the order of calls on any of them is the order of
 * painting.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>

namespace duovex::engine {
namespace {

constexpr float kLargestSide = 16384;

// Halves go up on both sides of zero (-1.5 gives -1), so rounding does not change its direction
// where coordinates turn negative.
int Round(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

// Rounds each edge, so that rectangles which touch still touch.
PixelRect SnapEdges(const Rect& rect, PixelRect viewport) {
  // Two rectangles spanning 0 to 10.4 and 10.4 to 20 both put their common edge at 10. The top
  // comes from Max().y because y is flipped here.
  const int left = Round(rect.x);
  const int top = Round(viewport.height - rect.Max().y);
  return {viewport.x + left, viewport.y + top, Round(rect.Max().x) - left,
          Round(viewport.height - rect.y) - top};
}

// Rounds the size by itself, so that a picture keeps its texture while it moves.
PixelRect SnapSize(const Rect& rect, PixelRect viewport) {
  // A width of 10.4 is 10 wherever the picture stands; rounding the edges would make it 11 when it
  // starts at 0.3.
  const int width = Round(rect.width);
  const int height = Round(rect.height);
  return {viewport.x + Round(rect.Center().x - width / 2.f),
          viewport.y + Round(viewport.height - rect.Center().y - height / 2.f), width, height};
}

}  // namespace

Painter::Painter(DrawList& list, const SceneItem& item, const Transform& view, PixelRect viewport,
                 const std::optional<Rect>& mask)
    : list_(list), item_(item), view_(view), viewport_(viewport), mask_(mask) {}

void Painter::Draw(const std::shared_ptr<const Picture>& picture, const Rect& rect, Color color,
                   float rotation) {
  if (auto command = Place(rect, color, rotation, picture != nullptr)) {
    command->picture = picture;
    list_.commands.push_back(std::move(*command));
  }
}

bool Painter::DrawRounded(const Rect& rect, float radius, float outline, Color color,
                          std::shared_ptr<const RoundedPieces>& pieces) {
  const std::optional<DrawCommand> whole = Place(rect, color, 0, true);
  // True means that nothing is left to do, which includes a rectangle that would not show. False
  // leaves the list untouched, so the caller can draw it another way.
  if (!whole) return true;
  if (whole->angle != 0 || grid_gap_ > 0) return false;
  const PixelRect& area = whole->area;
  // The scale is taken from the snapped area, so the pieces fit its whole pixels: 100 units on 150
  // pixels turn a radius of 10 into 15.
  const Vec2 scale{static_cast<float>(area.width) / rect.width,
                   static_cast<float>(area.height) / rect.height};
  const RoundedPieces::Shape shape{scale * std::min({radius, rect.width / 2, rect.height / 2}),
                                   scale * outline};
  // The key is the shape in pixels, so moving or recolouring the rectangle keeps the pieces, while
  // a change of scale may replace them.
  if (!pieces || pieces->Key() != shape) pieces = RoundedPieces::Share(shape);
  const int across = pieces->CornerWidth();
  const int down = pieces->CornerHeight();
  if (2 * across > area.width || 2 * down > area.height) return false;

  const int right = area.x + area.width - across;
  const int bottom = area.y + area.height - down;
  const int inner_width = area.width - 2 * across;
  const int inner_height = area.height - 2 * down;
  // Each part inherits the clip and colour of the whole. Parts are empty where the corners just
  // touch, and are then left out.
  const auto add = [&](const std::shared_ptr<const Picture>& picture, PixelRect part) {
    if (part.Empty()) return;
    DrawCommand command = *whole;
    command.picture = picture;
    command.area = part;
    list_.commands.push_back(std::move(command));
  };
  using enum RoundedPieces::Corner;
  using enum RoundedPieces::Side;
  if (outline > 0) {
    const int deep = pieces->SideHeight();
    const int wide = pieces->SideWidth();
    add(pieces->Of(kTop), {area.x + across, area.y, inner_width, deep});
    add(pieces->Of(kBottom), {area.x + across, area.y + area.height - deep, inner_width, deep});
    add(pieces->Of(kLeft), {area.x, area.y + down, wide, inner_height});
    add(pieces->Of(kRight), {area.x + area.width - wide, area.y + down, wide, inner_height});
  } else {
    // The three fills do not overlap, as a translucent colour would show twice. In an area of 100
    // by 60 with corners of 10 they are 100 by 40 in the middle and 80 by 10 above and below.
    add(nullptr, {area.x, area.y + down, area.width, inner_height});
    add(nullptr, {area.x + across, area.y, inner_width, down});
    add(nullptr, {area.x + across, bottom, inner_width, down});
  }
  add(pieces->Of(kTopLeft), {area.x, area.y, across, down});
  add(pieces->Of(kTopRight), {right, area.y, across, down});
  add(pieces->Of(kBottomRight), {right, bottom, across, down});
  add(pieces->Of(kBottomLeft), {area.x, bottom, across, down});
  return true;
}

std::optional<DrawCommand> Painter::Place(const Rect& rect, Color color, float rotation,
                                          bool picture) const {
  color = color * item_.tint;
  const Transform place = view_ * item_.transform;
  const Vec2 size = rect.Size() * Vec2{std::abs(place.scale.x), std::abs(place.scale.y)};
  const bool sensible = size.x > 0 && size.y > 0 && size.x < kLargestSide && size.y < kLargestSide;
  // Both tests are worded so that a NaN size or alpha fails them and nothing is drawn.
  if (!sensible || !(color.a > 0.002f)) return std::nullopt;

  // The sign flips because the command's angle is clockwise. Whole turns come out as 0, so they
  // count as unturned.
  const float angle = std::fmod(-(place.rotation + rotation), 360.f);
  const Rect area = Rect::Around(place.Apply(rect.Center()), size);
  const Rect reach = angle == 0 ? area : Rect::Around(area.Center(), Vec2{1, 1} * size.Length());
  // The item's clip is already in the space that the view maps from, so the item's own transform
  // is not applied to it.
  const Rect clip =
      Rect{0, 0, static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)}
          .Intersection(
              Rect::Between(view_.Apply(item_.clip.Min()), view_.Apply(item_.clip.Max())));
  if (!(clip.Intersection(reach).width > 0 && clip.Intersection(reach).height > 0)) {
    return std::nullopt;
  }

  DrawCommand command{nullptr, Snap(area, picture, grid_gap_ * std::abs(place.scale.x)),
                      SnapEdges(clip, viewport_), angle, color};
  // A picture under half a pixel wide rounds to nothing and is dropped here, while a fill keeps at
  // least one pixel.
  if (command.area.Empty() || command.clip.Empty()) return std::nullopt;
  return command;
}

Vec2 Painter::PixelSize(const Rect& rect) const {
  const Vec2 scale = (view_ * item_.transform).scale;
  return rect.Size() * Vec2{std::abs(scale.x), std::abs(scale.y)};
}

PixelRect Painter::Snap(const Rect& area, bool picture, float gap) const {
  if (gap > 0) {
    // Neighbours in a grid share the edges of their cells, and each cell gives up the same number
    // of pixels. With a gap of 3 that is one on the left and two on the right, so 3 lie between
    // any two.
    const PixelRect cell =
        SnapEdges(Rect::Around(area.Center(), area.Size() + Vec2{gap, gap}), viewport_);
    const int pixels = Round(gap);
    return {cell.x + pixels / 2, cell.y + pixels / 2, cell.width - pixels, cell.height - pixels};
  }
  if (picture) return SnapSize(area, viewport_);
  // A hairline stays visible in a small window.
  const PixelRect fill = SnapEdges(area, viewport_);
  return {fill.x, fill.y, std::max(fill.width, 1), std::max(fill.height, 1)};
}

Painter Painter::ClippedTo(const Rect& local) const {
  return ClippedToWorld(
      Rect::Between(item_.transform.Apply(local.Min()), item_.transform.Apply(local.Max())));
}

Painter Painter::ClippedToWorld(const Rect& world) const {
  Painter clipped = *this;
  // Intersecting with the present clip means that nested clips can only narrow it.
  clipped.item_.clip = world.Intersection(item_.clip);
  return clipped;
}

}  // namespace duovex::engine
