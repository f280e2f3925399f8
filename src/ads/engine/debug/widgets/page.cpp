/*
 * Builds the menu's shared pieces from the engine's shape, text and button helpers, filling in
 * colours and sizes. Each helper adds its objects under the given parent and returns a reference
 * for further work, except the button pair, which connects its callbacks itself.
 */
#include "ads/engine/debug/widgets/page.h"

#include <utility>

namespace duovex::ads::engine::debug {

ui::Object& AddPage(ui::Object& parent, std::string name) {
  ui::Object& page =
      ui::AddShape(parent, std::move(name), ui::Stretched(), ui::palette::kPage).Owner();
  page.SetActive(false);
  return page;
}

ui::Text& AddHeading(ui::Object& page, std::string text) {
  // Takes the strip from 30 to 110 below the page's upper edge, so content placed with Row should
  // begin lower.
  return ui::AddText(page, "Heading", Row(30, 80), std::move(text),
                     {.size = 56, .bold = true, .align = ui::Align::Left});
}

ui::Object& AddCard(ui::Object& parent, std::string name, const ui::Placement& placement) {
  return ui::AddShape(parent, std::move(name), placement, ui::palette::kCard,
                      ui::palette::kControlRadius)
      .Owner();
}

ui::Button& AddIconButton(ui::Object& parent, std::string name, const ui::Placement& placement,
                          const std::string& icon, ui::Color color) {
  ui::Button& button = ui::AddButton(parent, std::move(name), placement, color);
  ui::AddIcon(button.Owner(), "Icon", ui::Centered({72, 72}),
              ui::Sprite::Load("icons/" + icon + ".svg"), ui::palette::kOnAccent);
  return button;
}

void AddButtonPair(ui::Object& parent, const ui::Placement& placement, const PairedButton& left,
                   const PairedButton& right) {
  ui::Object& row = ui::AddNode(parent, "Buttons", placement);
  // Half the row less 10 for each button leaves a gap of 20: a row 1000 wide gives two buttons of
  // 490.
  const ui::Vec2 size{row.Size().x / 2 - 10, row.Size().y};
  for (const auto& [side, button] : {std::pair(ui::kLeft, left), std::pair(ui::kRight, right)}) {
    ui::AddTextButton(row, button.name, ui::At(side, {}, size), button.label)
        .on_click.connect(button.on_click);
  }
}

}  // namespace duovex::ads::engine::debug
