#pragma once

#include <string>

#include "ads/engine/debug/widgets/page.h"
#include "support/signal.h"

namespace duovex::ads::engine::debug {

// One entry of a list.
class OmbrixCell : public ui::Component {
 public:
  void OnCellSelectionButtonPushed() { on_cell_selected.emit(*this); }

  support::Signal<OmbrixCell&> on_cell_selected;
  std::string id;
  ui::Text* primary_label = nullptr;
  ui::Image* embellishment_image = nullptr;
};

// A scrolling column of cells, laid out from the top.
class CellList {
 public:
  // Fills `parent`, which must have its size.
  explicit CellList(ui::Object& parent);

  OmbrixCell& Add(const std::string& id, const std::string& label);
  // Destroys the cells and scrolls to the top.
  void Clear();
  // Makes the scrolling content as tall as the cells.
  void FitContent();
  // Makes it tall enough for this many.
  void Reserve(int cells);

 private:
  static constexpr float kGap = 4;

  ui::ScrollView& view_;
  float next_y_ = -kGap;
};

}  // namespace duovex::ads::engine::debug
