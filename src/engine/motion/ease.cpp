/*
 * Bends linear progress along a chosen curve. Only the In forms are tabulated; ApplyEase finds one
 * from the enum's position and mirrors it for Out and InOut. Results can leave 0 to 1 on the way,
 * as InBack first dips below 0.
 */
#include "engine/motion/ease.h"

#include <cmath>
#include <numbers>

namespace duovex::engine {
namespace {

float BounceOut(float t) {
  // 7.5625 is 2.75 squared, so neighbouring arcs meet at 1: at t = 1/2.75 the first gives 1, the
  // second 0.25 + 0.75.
  const auto arc = [t](float center, float floor) {
    const float x = t - center / 2.75f;
    return 7.5625f * x * x + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The In form of each curve, in the order of Ease. The other two forms are mirrored from it.
constexpr float (*kCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float ApplyEase(Ease ease, float progress) {
  // Pins the ends exactly: the InExpo formula gives 2^-10 at 0, not 0.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Linear) return progress;

  // OutQuad is 5, so index is 4: 4 / 3 picks curve 1, t * t, and 4 % 3 picks Out.
  const int index = static_cast<int>(ease) - 1;
  const auto curve = kCurves[index / 3];
  if (index % 3 == 0) return curve(progress);
  if (index % 3 == 1) return 1 - curve(1 - progress);
  // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
  return progress < 0.5f ? curve(2 * progress) / 2 : 1 - curve(2 - 2 * progress) / 2;
}

}  // namespace duovex::engine
