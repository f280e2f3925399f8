#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "support/lifetime.h"

namespace duovex::screens {

// The base of the panels that slide in and out. Each move tells the game whether the UI is in use.
// The component sits on an object that is always active, and switches `container` on and off.
class PopupRoot : public engine::Component {
 public:
  using Action = std::function<void()>;

  static constexpr float kSlideSeconds = 0.4f;

  // Slides `part` to `override_pos`, or a little above the middle for a paused game. A hide that is
  // still under way no longer switches the container off.
  void Show(engine::Object& part, bool is_game_paused, int override_pos, Action on_complete = {});

  // Slides `part` to `override_pos` plus `modifier` screen heights.
  void Hide(engine::Object& part, bool is_ui_enabled, int override_pos, int modifier,
            Action on_complete = {});

  // Slides the parts below the screen, then shows the main menu.
  void GotoMainMenu(const std::vector<engine::Object*>& parts, Action on_complete = {});

  void OnButtonsAnimFinished();

  engine::Object* container = nullptr;

 protected:
  // Where a part waits before it slides in.
  static void PutBelowScreen(engine::Object& part);

  // Guards the steps that finish a hide; Show voids them.
  support::Lifetime pending_hide_;
};

}  // namespace duovex::screens
