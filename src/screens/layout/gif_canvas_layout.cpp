#include "engine/ui/widgets.h"
#include "screens/layout/theme_parts.h"

namespace duovex::screens {

// The board fills the left of a frame, and this column stands beside it.
void BuildGifCanvas(engine::Object& root) {
  using engine::Centered;
  root.Add<engine::Canvas>();
  engine::Object& column =
      AddNode(root, "Column", engine::At(engine::kRight, {-16, 0}, {190, 380}));
  AddIcon(column, "Logo", Centered({150, 102}, {0, 126}), engine::Sprite::Load("art/logo.svg"));
  AddText(column, "ScoreLabel", Centered({190, 80}, {0, 5}), "",
          {.size = 64, .bold = true, .wrap = false});
  AddIcon(column, "CupIcon", Centered({56, 56}, {0, -84}),
          engine::Sprite::Load("icons/trophy.svg"));
  AddText(column, "MaxScoreLabel", Centered({190, 44}, {0, -138}), "",
          {.size = 34, .bold = true, .wrap = false});
}

}  // namespace duovex::screens
