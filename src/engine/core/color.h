/*
 * Holds a colour as four float channels, with conversions and per-channel arithmetic that return
 * new values and leave the operands alone.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duovex::engine {

// Channels from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Color::Rgb(0x3FA7D6)
  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    // Bits above the lowest 24 are masked away, so alpha comes only from the second argument.
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  // "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  std::uint32_t ToRgb() const;
  // "#rrggbb", without the alpha.
  std::string ToHex() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Sums are not clamped and may pass 1; ToRgb clamps when it packs.
  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  // Scales alpha too, so halving opaque white gives 0.5 in all four channels.
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace duovex::engine
