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

}  // namespace

float ContrastRatio(Color a, Color b) {
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  return (light + 0.05f) / (dark + 0.05f);
}

Color Legible(Color color, Color ground, float ratio) {
  constexpr int kSteps = 100;
  const Color limit =
      ContrastRatio(kWhite, ground) > ContrastRatio(kBlack, ground) ? kWhite : kBlack;
  for (int step = 0; step < kSteps; ++step) {
    const Color candidate = Mix(color, limit, static_cast<float>(step) / kSteps);
    if (ContrastRatio(candidate, ground) >= ratio) return candidate;
  }
  return limit;
}

}  // namespace duovex::screens
