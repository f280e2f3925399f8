#include "ads/engine/debug/widgets/action_buttons.h"

#include <algorithm>

namespace duovex::ads::engine::debug {

void ActionButtons::Build(ui::Object& parent, const ui::Placement& placement,
                          const std::vector<Action>& actions,
                          const std::function<void(Action)>& on_click) {
  constexpr float kGap = 16;
  ui::Object& row = ui::AddNode(parent, "Buttons", placement);
  const float pitch = (row.Size().x + kGap) / actions.size();
  for (const Action action : actions) {
    const std::string name = support::EnumName(action);
    const auto place =
        ui::At(ui::kLeft, {pitch * buttons_.size(), 0}, {pitch - kGap, row.Size().y});
    ui::Button& button =
        ui::AddTextButton(row, name + "Button", place, name,
                          action == Action::Dispose ? ui::palette::kDanger : ui::palette::kAccent);
    button.Label().style.size = 38;
    button.on_click.connect([on_click, action] { on_click(action); });
    buttons_[action] = &button;
  }
}

void ActionButtons::EnableOnly(std::initializer_list<Action> actions) {
  for (const auto& [action, button] : buttons_) {
    button->interactable = std::ranges::count(actions, action) > 0;
  }
}

void ActionButtons::SetNote(Action action, const std::string& note) {
  buttons_.at(action)->Label().text =
      support::EnumName(action) + (note.empty() ? "" : " (" + note + ")");
}

}  // namespace duovex::ads::engine::debug
