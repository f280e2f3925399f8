#pragma once

namespace duovex::engine {

// Each curve comes as In, Out and InOut, in that order.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps progress from 0 to 1 onto the curve.
float ApplyEase(Ease ease, float progress);

}  // namespace duovex::engine
