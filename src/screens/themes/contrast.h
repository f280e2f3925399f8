#pragma once

#include "engine/core/color.h"

// Colour arithmetic for keeping things readable. Alpha is ignored.
namespace duovex::screens {

// The least contrast for icons and large text, and for running text.
inline constexpr float kIconContrast = 3;
inline constexpr float kTextContrast = 4.5f;

// From 1 for equal brightness to 21 for black on white, as WCAG defines it.
float ContrastRatio(engine::Color a, engine::Color b);

// `color`, darkened or lightened just enough to reach `ratio` against `ground`.
engine::Color Legible(engine::Color color, engine::Color ground, float ratio = kIconContrast);

inline engine::Color Mix(engine::Color from, engine::Color to, float amount) {
  return (from * (1 - amount) + to * amount).WithAlpha(1);
}

}  // namespace duovex::screens
