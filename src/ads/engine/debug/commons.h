#pragma once

#include <string>

namespace duovex::ads::engine {
class OmbrixManager;
}

namespace duovex::ads::engine::debug {

// What every screen of the debug menu shares.
class Commons {
 public:
  enum class DebugUIType { Toast, Dialog };

  Commons() = delete;

  // Both start out true.
  static bool ShowAutomationDialog();
  static void SetShowAutomationDialog(bool show);
  static bool UseSafeAreaForBanners();
  static void SetUseSafeAreaForBanners(bool use);

  static void ShowDebugUI(DebugUIType type, const std::string& message);
  // For the events that a test robot waits for: a dialog stays until it is answered.
  static DebugUIType GetAutomationUIType();
};

// The ad engine that the menu drives. Throws in a scene without one.
OmbrixManager& Facade();

}  // namespace duovex::ads::engine::debug
