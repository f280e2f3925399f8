#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/palette.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// One-line builders of UI. Each adds a named child to `parent` and returns its main component:
//   Image& card = AddShape(root, "Card", Centered({900, 700}), palette::kCard, 48);
//   AddText(card.Owner(), "Title", At(kTop, {0, -40}, {800, 100}), "Hello", {.size = 64});
namespace duovex::engine {

// Where a child lies in its parent's rectangle.
struct Placement {
  Anchors anchors;
  Vec2 position;
  Vec2 size_delta;
};

inline constexpr Vec2 kMiddle{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// The child's `point` lies on the parent's, moved by `offset` (y up). That point is its pivot.
constexpr Placement At(Vec2 point, Vec2 offset, Vec2 size) {
  return {{point, point, point}, offset, size};
}
// The child's centre lies on the parent's `point`, moved by `offset`. It scales about its centre.
constexpr Placement CenteredAt(Vec2 point, Vec2 offset, Vec2 size) {
  return {{point, point, kMiddle}, offset, size};
}
constexpr Placement Centered(Vec2 size, Vec2 offset = {}) { return At(kMiddle, offset, size); }
// Fills the parent, less a margin on each side.
constexpr Placement Stretched(Vec2 margin = {}) {
  return {{{0, 0}, {1, 1}, kMiddle}, {}, margin * -2};
}

void Place(Object& object, const Placement& placement);

Object& AddNode(Object& parent, std::string name, const Placement& placement = Stretched());
// A shape catches the pointer; an icon and a text do not.
Image& AddShape(Object& parent, std::string name, const Placement& placement, Color color,
                float corner_radius = 0);
Image& AddIcon(Object& parent, std::string name, const Placement& placement, Sprite sprite,
               Color color = kWhite);
Text& AddText(Object& parent, std::string name, const Placement& placement, std::string text,
              TextStyle style = {}, Color color = palette::kInk);

// A bare shape that can be clicked.
Button& AddButton(Object& parent, std::string name, const Placement& placement, Color color,
                  float corner_radius = palette::kControlRadius);
// A button with a child "Label". It fades while it is not interactable.
Button& AddTextButton(Object& parent, std::string name, const Placement& placement,
                      std::string label, Color color = palette::kAccent,
                      Color label_color = palette::kOnAccent);

// A check box at the left, with a label beside it.
Toggle& AddToggle(Object& parent, std::string name, const Placement& placement, std::string label);
Dropdown& AddDropdown(Object& parent, std::string name, const Placement& placement,
                      std::vector<std::string> options);
InputField& AddInputField(Object& parent, std::string name, const Placement& placement,
                          std::string placeholder = "");
ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement);

}  // namespace duovex::engine
