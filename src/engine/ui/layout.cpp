/*
 * Sizes and places children from the leaves up. UpdateLayout recurses first and then runs the
 * object's own layouts and height-fitting texts, so that a parent reads sizes its children have
 * already settled.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace duovex::engine {
namespace {

std::vector<Object*> PlacedChildren(const Object& parent) {
  std::vector<Object*> children = parent.Children();
  std::erase_if(children, [](const Object* child) {
    return !child->ActiveSelf() || child->Get<IgnoreLayout>();
  });
  return children;
}

// Puts the child's centre at `center` from the parent's `anchor`, at the given size.
void Pin(Object& child, Vec2 anchor, Vec2 center, Vec2 size) {
  // Both anchors meet in one point, so the size delta is the whole size.
  child.SetAnchors({anchor, anchor, {0.5f, 0.5f}});
  child.SetAnchoredPosition(center);
  child.SetSizeDelta(size);
}

void SetLength(Object& object, float Vec2::*axis, float length) {
  Vec2 size = object.Size();
  if (std::exchange(size.*axis, length) != length) object.SetSize(size);
}

}  // namespace

void StackLayout::Arrange() {
  const bool vertical = direction == Direction::Vertical;
  const auto axis = vertical ? &Vec2::y : &Vec2::x;
  const std::vector<Object*> children = PlacedChildren(Owner());

  // Three children of 100 with spacing 10 give 320, and centres at -110, 0 and 110. The empty case
  // is apart because size() - 1 would wrap around.
  float length = children.empty() ? 0 : spacing * (children.size() - 1);
  for (const Object* child : children) length += child->Size().*axis;
  if (fit_content) SetLength(Owner(), axis, length + 2 * padding);

  float along = -length / 2;
  for (Object* child : children) {
    const Vec2 size = child->Size();
    const float center = along + size.*axis / 2;
    // y points up, so a column negates the distance to run downwards.
    Pin(*child, {0.5f, 0.5f}, vertical ? Vec2{0, -center} : Vec2{center, 0}, size);
    along += size.*axis + spacing;
  }
}

void GridLayout::Arrange() {
  const Vec2 pitch = cell + spacing;
  int index = 0;
  for (Object* child : PlacedChildren(Owner())) {
    const int row = index / columns;
    // Three columns give -1, 0 and 1, two give -0.5 and 0.5. A last row that is not full fills
    // from the left. `columns` must be above zero, being a divisor.
    const float column = index++ % columns - (columns - 1) / 2.f;
    Pin(*child, {0.5f, 1}, {column * pitch.x, -padding - cell.y / 2 - row * pitch.y}, cell);
  }
  const int rows = (index + columns - 1) / columns;
  // Without rows, the subtracted gap would make the height negative, hence the floor at 0.
  SetLength(Owner(), &Vec2::y, std::max(0.f, rows * pitch.y - spacing.y) + 2 * padding);
}

void UpdateLayout(Object& root) {
  for (const auto& child : root.RawChildren()) {
    if (child->ActiveSelf() && !child->IsDestroyed()) UpdateLayout(*child);
  }
  // Only what has a rectangle can be laid out, which spares the world's many objects the casts.
  if (root.Size() == Vec2{} && root.RawChildren().empty()) return;
  for (const auto& component : root.RawComponents()) {
    if (component->IsDestroyed() || !component->Enabled()) continue;
    if (auto* layout = component->As<Layout>()) {
      layout->Arrange();
    } else if (auto* label = component->As<Text>(); label && label->fit_height) {
      SetLength(root, &Vec2::y, label->PreferredSize().y);
    }
  }
}

}  // namespace duovex::engine
