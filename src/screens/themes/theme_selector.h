#pragma once

#include <functional>

#include "contracts/services/theme.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace duovex::screens {

// One tile of the theme browser.
class ThemeSelector : public engine::Component {
 public:
  contracts::Theme theme = contracts::Theme::EMPTY;
  engine::Button* button = nullptr;
  // Covers the whole tile.
  engine::Button* container_button = nullptr;
  engine::Text* use_label = nullptr;

  // Either may be null.
  engine::Text* days_left_text = nullptr;
  engine::Object* limited_container = nullptr;

  // Has the tile's picture drawn off the frame at the size it is shown, unless that is in hand or
  // on its way; any time, whether the tile is active or not. True when it asked for it anew.
  std::function<bool()> prepare_picture;
};

}  // namespace duovex::screens
