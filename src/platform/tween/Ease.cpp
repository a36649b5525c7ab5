/*
 * Maps raw progress to eased progress with one closed formula per curve and no state; a value
 * outside the enum is treated as linear.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::OutQuart: {
      float u = 1 - t;
      return 1 - u * u * u * u;
    }
    case Ease::OutCirc: {
      float u = t - 1;
      // Keeps the root real if rounding pushes u * u above 1.
      return std::sqrt(std::fmax(0.0f, 1 - u * u));
    }
    case Ease::InOutSine:
      return 0.5f * (1 - std::cos(std::numbers::pi_v<float> * t));
    case Ease::OutBack: {
      constexpr float c1 = 1.70158f;
      constexpr float c3 = c1 + 1;
      float u = t - 1;
      // At t = 0, u is -1 and the sum is 1 - 2.70158 + 1.70158 = 0; the peak of about 1.1 lies
      // near t = 0.58.
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

}  // namespace engine
