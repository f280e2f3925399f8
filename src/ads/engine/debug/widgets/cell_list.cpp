#include "ads/engine/debug/widgets/cell_list.h"

namespace duovex::ads::engine::debug {
namespace {

// A cell is 64 units tall, so the list is magnified to make it a fair touch target.
constexpr float kZoom = 2;
constexpr ui::Vec2 kOffsetMin{0, -69.9f};
constexpr ui::Vec2 kOffsetMax{-8, -5.9f};

}  // namespace

CellList::CellList(ui::Object& parent)
    : view_(ui::AddScrollView(parent, "List", ui::Centered(parent.Size() / kZoom))) {
  view_.Owner().SetUniformScale(kZoom);
  view_.Bar().SetSize({3, 0});
}

OmbrixCell& CellList::Add(const std::string& id, const std::string& label) {
  const ui::Placement placement{
      {ui::kTopLeft, ui::kTopRight, ui::kTop}, {0, next_y_}, kOffsetMax - kOffsetMin};
  ui::Button& button = ui::AddButton(view_.Content(), label, placement, ui::palette::kCard, 14);
  ui::Object& object = button.Owner();
  next_y_ -= object.Size().y + kGap;

  auto& cell = object.Add<OmbrixCell>();
  cell.id = id;
  cell.primary_label =
      &ui::AddText(object, "Label", ui::At(ui::kLeft, {18, 0}, {object.Size().x - 70, 60}), label,
                   {.size = 23, .align = ui::Align::Left}, ui::kBlack);
  cell.embellishment_image =
      &ui::AddIcon(object, "Chevron", ui::At(ui::kRight, {-14, 0}, {28, 28}),
                   ui::Sprite::Load("icons/chevron.svg"), ui::palette::kMutedInk);
  button.on_click.connect([&cell] { cell.OnCellSelectionButtonPushed(); });
  return cell;
}

void CellList::Clear() {
  for (ui::Object* cell : view_.Content().Children()) cell->Destroy();
  next_y_ = -kGap;
  view_.SetOffset(0);
}

void CellList::Reserve(int cells) {
  const float pitch = kOffsetMax.y - kOffsetMin.y + kGap;
  view_.Content().SetSize({view_.Content().Size().x, kGap + cells * pitch});
}

void CellList::FitContent() { view_.Content().SetSize({view_.Content().Size().x, -next_y_}); }

}  // namespace duovex::ads::engine::debug
