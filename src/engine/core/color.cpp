/*
 * Converts colours between hex text, packed integers and float channels.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace duovex::engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Empty or overflowing digits can pass this check, but their length then ends in the default
  // case.
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  switch (text.size()) {
    case 3:
      // One digit spans 0 to 15: #F80 gives 1, 8 / 15 and 0.
      return Color{(value >> 8) / 15.f, (value >> 4 & 0xF) / 15.f, (value & 0xF) / 15.f};
    case 6:
      return Rgb(value);
    case 8:
      return Rgb(value >> 8, (value & 0xFF) / 255.f);
    default:
      return std::nullopt;
  }
}

std::uint32_t Color::ToRgb() const {
  const auto byte = [](float channel) {
    // Adding a half rounds to nearest: 0.5 gives 128.
    return static_cast<std::uint32_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
  };
  return byte(r) << 16 | byte(g) << 8 | byte(b);
}

std::string Color::ToHex() const { return fmt::format("#{:06x}", ToRgb()); }

}  // namespace duovex::engine
