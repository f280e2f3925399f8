#pragma once

#include <string_view>

namespace duovex::game {

// Who the app is, and the switch that makes the ads follow the player's setting.
class Config {
 public:
  Config() = delete;

  static constexpr std::string_view kApplicationIdentifier = "Zudodez";
  // What the remote configuration's version is compared with.
  static constexpr int kApplicationVersion = 42;

  static bool IsStarSystemEnabled();

  // Refreshes the remote configuration and applies the ads setting, now and whenever it changes.
  static void Initialize();
  // Stops following the setting.
  static void Destroy();
  // Rewarded videos are the player's own choice, so switching ads off leaves them alone.
  static void SetAdStatus();
};

}  // namespace duovex::game
