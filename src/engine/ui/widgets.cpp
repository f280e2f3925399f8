/*
 * Builds controls as small object trees. Place and AddNode put a child in its parent, the shape,
 * icon and text builders add one visual to it, and the larger builders combine these and add the
 * control's component after the parts it refers to.
 */
#include "engine/ui/widgets.h"

#include <utility>

namespace duovex::engine {
namespace {

constexpr float kFieldInset = 32;
constexpr TextStyle kFieldText{.size = 44, .align = Align::Left, .wrap = false};

// `path` is drawn in a box of 96 by 96. The stroke is white so that the image's colour can tint
// it.
Sprite StrokeIcon(const std::string& path) {
  return Sprite::FromSvg(
      R"(<svg viewBox="0 0 96 96"><path d=")" + path +
      R"(" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/></svg>)");
}

// Fills the parent, less different margins at the left and the right.
Placement Between(float left, float right) {
  // In a parent 400 wide, margins of 96 and 0 give a width of 304 with its centre moved right by
  // 48, so from 96 to 400.
  return {{{0, 0}, {1, 1}, kMiddle}, {(left - right) / 2, 0}, {-left - right, 0}};
}

}  // namespace

void Place(Object& object, const Placement& placement) {
  object.SetAnchors(placement.anchors);
  object.SetAnchoredPosition(placement.position);
  object.SetSizeDelta(placement.size_delta);
}

Object& AddNode(Object& parent, std::string name, const Placement& placement) {
  Object& node = parent.AddChild(std::move(name));
  Place(node, placement);
  return node;
}

Image& AddShape(Object& parent, std::string name, const Placement& placement, Color color,
                float corner_radius) {
  auto& image = AddNode(parent, std::move(name), placement).Add<Image>();
  image.color = color;
  image.corner_radius = corner_radius;
  return image;
}

Image& AddIcon(Object& parent, std::string name, const Placement& placement, Sprite sprite,
               Color color) {
  auto& image = AddNode(parent, std::move(name), placement).Add<Image>(std::move(sprite));
  image.color = color;
  // Lets the pointer through to the control behind, such as the row of a toggle.
  image.raycast_target = false;
  return image;
}

Text& AddText(Object& parent, std::string name, const Placement& placement, std::string text,
              TextStyle style, Color color) {
  auto& label = AddNode(parent, std::move(name), placement).Add<Text>(std::move(text), style);
  label.color = color;
  return label;
}

Button& AddButton(Object& parent, std::string name, const Placement& placement, Color color,
                  float corner_radius) {
  return AddShape(parent, std::move(name), placement, color, corner_radius).Owner().Add<Button>();
}

Button& AddTextButton(Object& parent, std::string name, const Placement& placement,
                      std::string label, Color color, Color label_color) {
  Button& button = AddButton(parent, std::move(name), placement, color);
  // Fades the label too, since tint_children is on by default.
  button.tints.disabled = kWhite.WithAlpha(0.45f);
  AddText(button.Owner(), "Label", Stretched({24, 6}), std::move(label), {.size = 46, .bold = true},
          label_color);
  return button;
}

Toggle& AddToggle(Object& parent, std::string name, const Placement& placement, std::string label) {
  // An invisible shape over the whole row, so that a click beside the box counts too.
  Object& row = AddShape(parent, std::move(name), placement, kTransparent).Owner();
  Image& box = AddShape(row, "Box", At(kLeft, {}, {72, 72}), palette::kMutedInk, 18);
  box.outline_width = 5;
  Object& mark = AddShape(box.Owner(), "Mark", Stretched(), palette::kAccent, 18).Owner();
  // A child of the mark, so it comes and goes with it.
  AddIcon(mark, "Check", Stretched({6, 6}), StrokeIcon("M24 50 41 67 72 31"), palette::kOnAccent);
  AddText(row, "Label", Between(96, 0), std::move(label), {.size = 44, .align = Align::Left});
  return row.Add<Toggle>(mark);
}

Dropdown& AddDropdown(Object& parent, std::string name, const Placement& placement,
                      std::vector<std::string> options) {
  Object& box =
      AddShape(parent, std::move(name), placement, palette::kField, palette::kControlRadius)
          .Owner();
  // The right margin of 96 clears the arrow, which takes 24 + 56 = 80.
  Text& caption = AddText(box, "Caption", Between(kFieldInset, 96), "", kFieldText);
  AddIcon(box, "Arrow", At(kRight, {-24, 0}, {56, 56}), StrokeIcon("M24 38 48 62 72 38"),
          palette::kMutedInk);
  auto& dropdown = box.Add<Dropdown>(caption);
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

InputField& AddInputField(Object& parent, std::string name, const Placement& placement,
                          std::string placeholder) {
  Object& box =
      AddShape(parent, std::move(name), placement, palette::kField, palette::kControlRadius)
          .Owner();
  Object& line = AddNode(box, "Line", Stretched({kFieldInset, 0}));
  // Cuts off what InputField shifts out of view, at the inset rather than at the box's edge.
  line.Add<RectClip>();
  Text& hint = AddText(line, "Placeholder", Stretched(), std::move(placeholder), kFieldText,
                       palette::kMutedInk);
  Text& label = AddText(line, "Text", Stretched(), "", kFieldText);
  // Long text must keep its size and run past the edge, as the field shifts it sideways instead.
  label.style.shrink_to_fit = false;
  // Anchored at the left edge, from which MoveCursor measures the caret's x.
  Object& caret = AddShape(line, "Caret", At(kLeft, {}, {4, 56}), palette::kAccent).Owner();
  caret.SetActive(false);
  return box.Add<InputField>(label, hint, caret);
}

ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement) {
  // Transparent but still hit by the pointer, so that drags between the items scroll.
  Object& view = AddShape(parent, std::move(name), placement, kTransparent).Owner();
  view.Add<RectClip>();
  // The pivot at the top makes an offset of 0 show the content's start. The height stays 0 until
  // something sets it.
  Object& content = AddNode(view, "Content", {{kTopLeft, kTopRight, kTop}});
  // ScrollView replaces the height of 0 and keeps the width.
  Image& bar =
      AddShape(view, "Bar", At(kTopRight, {}, {10, 0}), palette::kMutedInk.WithAlpha(0.5f), 5);
  bar.raycast_target = false;
  return view.Add<ScrollView>(content, bar.Owner());
}

}  // namespace duovex::engine
