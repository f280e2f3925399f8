#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/services/theme.h"

namespace duovex::screens {

// The developer's actions. No game code calls them; the debug panel lists them.
class DebugOptions {
 public:
  struct Action {
    std::string name;
    std::function<void()> run;
  };

  // Everything below that needs no argument, then a setter for each theme. They refer to this.
  std::vector<Action> Actions();

  static void Add1000Star();
  static void ShowInterstitialsAndPrecache();
  // Does nothing outside a game. The label follows at the next move.
  void Add950Score();
  static void UpdateTheme();
  static void SwitchTheme(contracts::Theme target_theme);
};

}  // namespace duovex::screens
