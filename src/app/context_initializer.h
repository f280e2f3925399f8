#pragma once

#include <string_view>

namespace duovex::app {

inline constexpr std::string_view kApplicationId = "Zudodez";

// The start-up table: one named context for each service that needs settings. Keys and secrets come
// from the settings file.
struct ContextInitializer {
  // Runs before any service exists. A value that is already in a context stays.
  static void Initialize();
};

}  // namespace duovex::app
