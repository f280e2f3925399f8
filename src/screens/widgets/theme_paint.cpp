/*
 * Ties visuals and buttons to the theme by adding a ThemeFollower to their objects, which applies
 * the colours when it is enabled and again at each change of theme. An Ink is a function and not a
 * stored colour, so each application works it out from the dictionary that is current then.
 */
#include "screens/widgets/theme_paint.h"

#include <utility>

#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "engine/scene/object.h"
#include "screens/themes/contrast.h"
#include "screens/themes/theme_manager.h"
#include "support/signal.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::ThemeDictionary;

const ThemeDictionary& CurrentTheme() {
  return GameServices::GetThemeService().GetCurrentDictionary();
}

// Listens only while it is on screen, and catches up when it appears.
class ThemeFollower : public engine::Component {
 public:
  explicit ThemeFollower(std::function<void()> apply) : apply_(std::move(apply)) {}

 protected:
  // Changes made while the object was disabled went unheard, so the colours are applied first.
  void OnEnable() override {
    apply_();
    connection_ = GameServices::GetThemeService().AddListener(apply_);
  }
  void OnDisable() override { connection_.Disconnect(); }

 private:
  std::function<void()> apply_;
  support::ScopedConnection connection_;
};

}  // namespace

engine::Color CurrentColor(ThemeColor slot) { return CurrentTheme().Color(slot); }

Ink Slot(ThemeColor slot) {
  return [slot](const ThemeDictionary& theme) { return theme.Color(slot); };
}

Ink Slot(ThemeColor slot, float alpha) {
  return [slot, alpha](const ThemeDictionary& theme) { return theme.Color(slot).WithAlpha(alpha); };
}

Ink InkOn(ThemeColor surface) {
  return [surface](const ThemeDictionary& theme) {
    return Legible(theme.Color(ThemeColor::MainMenuPlayIconColor), theme.Color(surface));
  };
}

// The follower keeps a reference to the visual and sits on the visual's own object. Each call adds
// another follower and removes none.
void Paint(engine::Visual& visual, Ink ink) {
  visual.Owner().Add<ThemeFollower>(
      [&visual, ink = std::move(ink)] { visual.color = ink(CurrentTheme()); });
}

// No disabled colour is passed, so that tint stays as it was.
void Paint(engine::Button& button, ThemeColor up, ThemeColor down) {
  button.Owner().Add<ThemeFollower>([&button, up, down] {
    ThemeManager::setButtonColor(button, CurrentColor(up), CurrentColor(down));
  });
}

}  // namespace duovex::screens
