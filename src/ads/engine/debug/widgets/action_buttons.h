#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "ads/engine/debug/widgets/page.h"
#include "support/enum_names.h"

namespace duovex::ads::engine::debug {

DUOVEX_ENUM(Action, Create, Precache, Load, Show, Hide, Dispose);

// A test screen's row of buttons, each labelled with its action and named like "ShowButton".
class ActionButtons {
 public:
  void Build(ui::Object& parent, const ui::Placement& placement, const std::vector<Action>& actions,
             const std::function<void(Action)>& on_click);

  void EnableOnly(std::initializer_list<Action> actions);
  // "Show (Loaded)" for the note "Loaded"; the bare action for none.
  void SetNote(Action action, const std::string& note);

 private:
  std::map<Action, ui::Button*> buttons_;
};

}  // namespace duovex::ads::engine::debug
