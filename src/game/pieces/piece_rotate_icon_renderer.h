#pragma once

#include "engine/scene/component.h"
#include "support/signal.h"

namespace duovex::game {

// The arrows on a tray piece that can be turned, in a colour that shows in the current theme.
class PieceRotateIconRenderer : public engine::Component {
 public:
  void SetPowerUpsThemeColors();

 protected:
  void Awake() override;

 private:
  support::ScopedConnection theme_listener_;
};

}  // namespace duovex::game
