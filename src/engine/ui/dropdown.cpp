/*
 * Opens a list on a canvas of its own when the control is clicked, and takes it down on a choice,
 * a click beside the card, the back key, new options or the control being disabled. The handle
 * list_ is the one sign that the list is open, so all these ways go through Close.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/ui/widgets.h"

namespace duovex::engine {
namespace {

constexpr int kAboveEverything = 30'000;
constexpr float kRowHeight = 110;
constexpr float kPadding = 12;
constexpr int kMostRowsShown = 8;

// Below the control, or as near to that as the screen allows.
Placement ListPlacement(const Rect& control, int rows) {
  // Three rows give 3 * 110 + 2 * 12 = 354; from eight rows on the height stays at 904 and the
  // rest scrolls.
  const Vec2 size{control.width, std::min(rows, kMostRowsShown) * kRowHeight + 2 * kPadding};
  // A control at y 300 with three rows would put the list at -66, so it moves up to 12 and
  // overlaps the control.
  return At(kBottomLeft, {control.x, std::max(control.y - size.y - kPadding, kPadding)}, size);
}

}  // namespace

Dropdown::Dropdown(Text& caption) : caption_(caption) {}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  Close();
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  // The size is cast before 1 is taken off, so an empty list gives -1 and then 0. An index of 5
  // among three options becomes 2.
  value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  caption_->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::OnPointerClick() {
  if (!IsInteractable() || list_ || options_.empty()) return;
  const auto close = Guard([this] { Close(); });
  Object& list = Object::Create("Dropdown List");
  list_ = list;
  list.Add<Canvas>(kAboveEverything);
  list.Add<InputBlocker>().on_back.connect(close);
  AddButton(list, "Blocker", Stretched(), palette::kBackdrop.WithAlpha(0.25f), 0)
      .on_click.connect(close);

  const int rows = static_cast<int>(options_.size());
  Image& card = AddShape(list, "Card", ListPlacement(Owner().WorldRect(), rows), palette::kCard,
                         palette::kControlRadius);
  Object& content =
      AddScrollView(card.Owner(), "Options", Stretched({kPadding, kPadding})).Content();
  content.Add<StackLayout>(StackLayout::Direction::Vertical);
  for (int i = 0; i < rows; ++i) {
    const bool chosen = i == value_;
    AddTextButton(content, options_[i], Centered({content.Size().x, kRowHeight}), options_[i],
                  chosen ? palette::kAccent : palette::kCard,
                  chosen ? palette::kOnAccent : palette::kInk)
        .on_click.connect(Guard([this, i] { Choose(i); }));
  }
}

void Dropdown::Choose(int index) {
  Close();
  // Picking the option already shown closes the list without raising on_changed.
  if (index == value_) return;
  SetValue(index);
  on_changed.emit(index);
}

void Dropdown::Close() {
  if (list_) list_->Destroy();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

}  // namespace duovex::engine
