#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace duovex::engine {

// The virtual phone's screen. Screen positions are its pixels, from the bottom left corner.
struct Screen {
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  static constexpr float kDpi = 420;
  static constexpr Vec2 kSize{kWidth, kHeight};
  static constexpr Vec2 kCenter = kSize / 2;
  static constexpr Rect kBounds{0, 0, kWidth, kHeight};
  static constexpr Rect kSafeArea = kBounds;
};

// What the virtual phone says about itself.
class Device {
 public:
  static std::string Platform() { return "Android"; }
  static std::string Model() { return "Duovex Desktop"; }
  static std::string OperatingSystem() { return "Android OS 13 / API-33"; }
  static int MemoryMegabytes();

  // "ll_CC", such as "de_DE".
  static std::string Locale();
  // The locale's language in English, such as "German" or "ChineseSimplified"; else "Unknown".
  static std::string SystemLanguage();
  // Whether SystemLanguage can give this name.
  static bool IsSystemLanguage(std::string_view name);

  // Follows the setting "device.network".
  static bool IsNetworkReachable();
};

// "de_DE.UTF-8" gives "de_DE"; "C" and the like give "en_US".
std::string NormalizeLocale(std::string_view posix_locale);

}  // namespace duovex::engine
