/*
 * Lays out a label on demand and maps points between its object and the layout. Drawing and link
 * lookup go through Layout, which rebuilds only when the request differs from the last one, so a
 * change to the public fields needs no further call.
 */
#include "engine/ui/text.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"

namespace duovex::engine {

TextLayout::Request Text::LayoutRequest() {
  // Plain text is laid out white and tinted. Rich text needs its colour, or the tags' would be
  // tinted too.
  const Color base = style.rich ? color.WithAlpha(1) : kWhite;
  // With fit_height the object's height is a result of the layout, so it must not be an input.
  const Vec2 box{Owner().Size().x, fit_height ? 0 : Owner().Size().y};
  return {text, style, box, base, font_family};
}

const std::shared_ptr<const TextLayout>& Text::Layout() {
  TextLayout::Request request = LayoutRequest();
  // A new colour on plain text, or a new alpha on any, leaves the request equal and costs no
  // layout.
  if (!layout_ || layout_->Source() != request) {
    layout_ = std::make_shared<TextLayout>(std::move(request));
  }
  return layout_;
}

// Where the lines lie in the object's rectangle.
Rect Text::Bounds() {
  const Rect box = Owner().LocalRect();
  const Vec2 size = Layout()->Size();
  const float across = static_cast<int>(style.align) / 2.f;
  // y points up: a value of 0 gives 1, which in a box of 100 puts a text of 40 at 60, against the
  // top.
  const float up = 1 - static_cast<int>(style.vertical_align) / 2.f;
  return {box.x + (box.width - size.x) * across, box.y + (box.height - size.y) * up, size.x,
          size.y};
}

Vec2 Text::PreferredSize() {
  if (fit_height || !style.shrink_to_fit) return Layout()->Size();
  // A shrunken layout would report its reduced size. This second one is not cached and is built on
  // each call.
  TextStyle full_size = style;
  full_size.shrink_to_fit = false;
  return TextLayout({text, full_size, {Owner().Size().x, 0}}).Size();
}

bool Text::Overflows() { return Layout()->Overflows(); }

std::vector<std::string> Text::Lines() { return Layout()->Lines(); }

std::optional<std::string> Text::LinkAt(Vec2 screen_point) {
  const Vec2 point = Owner().WorldTransform().Undo(screen_point);
  const Rect bounds = Bounds();
  // The layout counts y down from its top, the object counts it up.
  return Layout()->LinkAt({point.x - bounds.x, bounds.Max().y - point.y});
}

std::optional<Vec2> Text::LinkPosition(const std::string& id) {
  const auto point = Layout()->LinkPosition(id);
  if (!point) return std::nullopt;
  const Rect bounds = Bounds();
  return Owner().WorldTransform().Apply({bounds.x + point->x, bounds.Max().y - point->y});
}

void Text::Draw(Painter& painter) {
  if (text.empty()) return;
  const Rect area = Rect::Around(Bounds().Center(), Layout()->NaturalSize());
  // Bounds has refreshed layout_ by now. A rich layout already holds the colour, so only the alpha
  // is left to apply.
  painter.Draw(layout_, area, style.rich ? kWhite.WithAlpha(color.a) : color);
}

}  // namespace duovex::engine
