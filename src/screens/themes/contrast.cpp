#include "screens/themes/contrast.h"

#include <algorithm>
#include <cmath>

namespace duovex::screens {
namespace {

using engine::Color;
using engine::kBlack;
using engine::kWhite;

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color color) {
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

// The first half of the way turns the colour up to full strength. Only then is white added, since
// that washes it out.
Color Lightened(Color color, float amount) {
  const Color full = color * (1 / std::max({color.r, color.g, color.b, 0.001f}));
  return amount < 0.5f ? Mix(color, full, amount * 2) : Mix(full, kWhite, amount * 2 - 1);
}

}  // namespace

float ContrastRatio(Color a, Color b) {
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05f) / (dark + 0.05f);
}

Color Legible(Color color, Color ground, float ratio) {
  constexpr int kSteps = 200;
  const bool lighten = ContrastRatio(kWhite, ground) > ContrastRatio(kBlack, ground);
  for (int step = 0; step < kSteps; ++step) {
    const float amount = static_cast<float>(step) / kSteps;
    const Color candidate = lighten ? Lightened(color, amount) : Mix(color, kBlack, amount);
    if (ContrastRatio(candidate, ground) >= ratio) return candidate;
  }
  return lighten ? kWhite : kBlack;
}

}  // namespace duovex::screens
